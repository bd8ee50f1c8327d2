! Writes focal_mechanisms.txt: 40 focal mechanisms (both nodal planes, strike,
! dip and rake in degrees) of faults that slipped along the resolved shear
! stress of one tensor, S1 trend 30 plunge 20, S3 trend 120 plunge 0 and
! r0 = (S1-S2)/(S1-S3) = 0.4, with a few degrees of noise. The fault plane is
! the first or the second nodal plane at random, as in a catalogue.
program make_focal_mechanisms
  implicit none
  integer, parameter :: n = 40
  real(8), parameter :: pi = acos(-1d0), d2r = pi / 180d0, r0 = 0.4d0
  real(8) :: s1(3), s2(3), s3(3), sig(3, 3), fn(3), t(3), tau(3), slip(3), ax(3), rot(3, 3)
  real(8) :: p(3, 2), sl(3, 2), sdr(3, 2), ang, c, s
  integer(8) :: seed = 20240914_8
  integer :: u, i, j, k, fault
  character(len=48) :: rec

  s1 = axis(30d0, 20d0)
  s3 = axis(120d0, 0d0)
  s2 = cross(s3, s1)
  ! Reduced tensor diag(1, 1 - r0, 0) in the frame of S1, S2, S3, compression positive.
  do j = 1, 3
    do k = 1, 3
      sig(j, k) = s1(j) * s1(k) + (1d0 - r0) * s2(j) * s2(k)
    end do
  end do

  open(newunit=u, file='focal_mechanisms.txt', status='replace', action='write')
  write(u, '(a)') " 'Focal mechanisms of one stress tensor'"
  write(u, '(a)') " 'strike_1'"//achar(9)//"'dip_1'"//achar(9)//"'rake_1'"//achar(9)//"'strike_2'"//achar(9)// &
                  "'dip_2'"//achar(9)//"'rake_2'"
  i = 0
  do while (i < n)
    ! A plane normal uniform on the sphere, pointing down (x North, y East, z down).
    fn(3) = 2d0 * uniform() - 1d0
    ang = 2d0 * pi * uniform()
    fn(1:2) = sqrt(1d0 - fn(3)**2) * [cos(ang), sin(ang)]
    if (fn(3) < 0d0) fn = -fn
    t = matmul(sig, fn)
    tau = t - dot_product(t, fn) * fn
    ! Faults slip where the shear stress is not small.
    if (norm2(tau) < 0.25d0) cycle
    i = i + 1
    slip = tau / norm2(tau)
    ! Noise: the fault and its slip turned together by up to 6 degrees about a random axis.
    ax(3) = 2d0 * uniform() - 1d0
    ang = 2d0 * pi * uniform()
    ax(1:2) = sqrt(1d0 - ax(3)**2) * [cos(ang), sin(ang)]
    ang = 6d0 * d2r * uniform()
    c = cos(ang)
    s = sin(ang)
    do j = 1, 3
      do k = 1, 3
        rot(j, k) = (1d0 - c) * ax(j) * ax(k)
      end do
      rot(j, j) = rot(j, j) + c
    end do
    rot(1, 2) = rot(1, 2) - s * ax(3)
    rot(2, 1) = rot(2, 1) + s * ax(3)
    rot(1, 3) = rot(1, 3) + s * ax(2)
    rot(3, 1) = rot(3, 1) - s * ax(2)
    rot(2, 3) = rot(2, 3) - s * ax(1)
    rot(3, 2) = rot(3, 2) + s * ax(1)
    fn = matmul(rot, fn)
    slip = matmul(rot, slip)
    ! The auxiliary plane: normal along the slip, slip along the fault normal.
    fault = 1
    if (uniform() < 0.5d0) fault = 2
    p(:, fault) = fn
    sl(:, fault) = slip
    p(:, 3 - fault) = slip
    sl(:, 3 - fault) = fn
    do k = 1, 2
      if (p(3, k) < 0d0) then
        p(:, k) = -p(:, k)
        sl(:, k) = -sl(:, k)
      end if
      sdr(:, k) = angles(p(:, k), sl(:, k))
    end do
    write(rec, '(5(f6.1,a1),f6.1)') sdr(1, 1), achar(9), sdr(2, 1), achar(9), sdr(3, 1), achar(9), &
                                    sdr(1, 2), achar(9), sdr(2, 2), achar(9), sdr(3, 2)
    write(u, '(1x,a)') trim(rec)
  end do
  close(u)

contains

  ! Unit vector of a trend and plunge in degrees (plunge positive downward).
  function axis(trend, plunge) result(v)
    real(8), intent(in) :: trend, plunge
    real(8) :: v(3)
    v = [cos(plunge * d2r) * cos(trend * d2r), cos(plunge * d2r) * sin(trend * d2r), sin(plunge * d2r)]
  end function axis

  function cross(a, b) result(v)
    real(8), intent(in) :: a(3), b(3)
    real(8) :: v(3)
    v = [a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1)]
  end function cross

  ! Strike (plane dipping to its right), dip and rake in degrees of the plane of
  ! downward normal nrm with the slip vector v of the hanging wall.
  function angles(nrm, v) result(a)
    real(8), intent(in) :: nrm(3), v(3)
    real(8) :: a(3), st, dp, along(3), updip(3)
    dp = acos(min(1d0, nrm(3)))
    st = atan2(nrm(1), -nrm(2))
    along = [cos(st), sin(st), 0d0]
    updip = [sin(st) * cos(dp), -cos(st) * cos(dp), -sin(dp)]
    a(1) = modulo(st / d2r, 360d0)
    a(2) = dp / d2r
    a(3) = atan2(dot_product(v, updip), dot_product(v, along)) / d2r
  end function angles

  ! Park and Miller's minimal standard generator, uniform in (0, 1).
  real(8) function uniform()
    seed = mod(16807_8 * seed, 2147483647_8)
    uniform = real(seed, 8) / 2147483647d0
  end function uniform
end program make_focal_mechanisms
