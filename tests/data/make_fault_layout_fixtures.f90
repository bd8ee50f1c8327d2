! Writes the golden files of the fault writer tests (fault_layouts/): the thirteen
! written layouts of one small data set per fault type, record by record.
!
! The data are given in degrees; like the program, they pass through radians in
! single precision (x * (pi/180), then * (180/pi)). Written azimuths are reduced
! into [0, 360) and rakes kept in (-180, 180] after their rounding, Etchecopar
! letters come from the rounded strike and from the rake that the rounded pitch
! gives back, ids that do not fit a field widen it (tables, EM, EMP) or are written
! modulo 1000 (EF, EFP), coordinates that do not fit f11.4 widen it, and a value
! that rounds to zero is written without a minus sign.
! Build and run in tests/data/fault_layouts:
!   gfortran -O0 -ffp-contract=off ../make_fault_layout_fixtures.f90 -o /tmp/mkfl && /tmp/mkfl
program make_fault_layout_fixtures
  implicit none
  real :: pio2, pi, pi2, d2r, r2d
  character(len=1) :: tab
  character(len=*), parameter :: title = "North's block", qtitle = "'North''s block'"
  character(len=*), parameter :: eff = '(t3,i3,t10,i2,t17,a1,t21,i2,t26,a1,t35,a1,t70,i3,t74,1a3)'
  character(len=*), parameter :: effp = '(t3,i3,t10,i2,t17,a1,t70,i3)'
  character(len=1024) :: line

  ! Type 100: strike, dip, rake, id.
  integer, parameter :: n1 = 6
  real :: s1(n1) = [359.96, 44.96, 22.5, 200.04, 90.0, 314.96]
  real :: d1(n1) = [45.0, 60.0, 44.5, 89.96, 30.0, 10.0]
  real :: r1(n1) = [30.0, -100.0, 30.5, -180.0, 179.96, 44.96]
  integer :: id1(n1) = [1, 999, 1000, 3000, 12345, -1000]
  ! Type 400: strike, dip, id.
  integer, parameter :: n4 = 5
  real :: s4(n4) = [359.6, 0.04, 314.96, 22.5, 100.0]
  real :: d4(n4) = [30.0, 45.0, 20.0, 44.5, 90.0]
  integer :: id4(n4) = [-99, 1, 999, 1000, -1000]
  ! Type 200: plane 1, bedding, plane 2 (rotated), id.
  integer, parameter :: n2 = 2
  real :: p21(3, n2) = reshape([10.0, 20.0, 30.0, 350.04, 70.0, -179.96], [3, n2])
  real :: b2(2, n2) = reshape([359.96, 5.0, 90.0, 15.0], [2, n2])
  real :: p22(3, n2) = reshape([100.0, 40.0, -90.0, 0.04, 89.96, 180.0], [3, n2])
  integer :: id2(n2) = [1, 10000]
  ! Types 300, 320, 313, 323: planes 1 and 2, id, label; coordinates (313, 323).
  integer, parameter :: n3 = 3
  real :: p31(3, n3) = reshape([359.96, 45.0, -90.0, 30.0, 60.0, 120.5, 120.0, 80.0, -10.0], [3, n3])
  real :: p32(3, n3) = reshape([180.0, 45.0, -90.0, 160.3, 40.0, 50.2, 211.5, 80.2, -169.9], [3, n3])
  integer :: id3(n3) = [1, 2, 10000]
  character(len=16) :: lab3(n3) = ["'North''s fault'", "' '             ", "'a b'           "]
  real :: cc3(3, n3) = reshape([12.5, -3.25, 10.0, 1234567.5, -123456.7, 0.0, -0.5, 99999.99, 654321.0], &
                               [3, n3])
  character(len=10) :: nm31(11) = ['strike_1  ', 'dip_1     ', 'rake_1    ', 'strike_2  ', 'dip_2     ', &
                                   'rake_2    ', 'X Coordina', 'Y Coordina', 'Z Coordina', 'fps id    ', &
                                   'label     ']
  integer :: u, i, k
  real :: tr, pl, a, dip, pitch
  character(len=1) :: dd, sd, typ

  pio2 = 1.5707964
  pi = 2.0 * pio2
  pi2 = 2.0 * pi
  d2r = pi / 180.0
  r2d = 180.0 / pi
  tab = char(9)

  ! ---- type 100 ----
  open(newunit=u, file='layout_100_1.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, '(a)') " 'strike'" // tab // "'dip'" // tab // "'rake'" // tab // "'slip_azimuth'" // tab // &
                  "'slip_plunge'"
  do i = 1, n1
    call sdr2ap(tr, pl, s1(i) * d2r, d1(i) * d2r, r1(i) * d2r)
    write(u, '(a)') ' ' // f61(az1(dg(s1(i)))) // tab // f61(dg(d1(i))) // tab // f61(rk1(dg(r1(i)))) // tab // &
                    f61(az1(tr * r2d)) // tab // f61(pl * r2d)
  end do
  close(u)

  open(newunit=u, file='layout_100_2.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, '(a)') " 'strike'" // tab // "'dip'" // tab // "'rake'" // tab // "'fault id'" // tab // &
                  "'slip_azimuth'" // tab // "'slip_plunge'"
  do i = 1, n1
    call sdr2ap(tr, pl, s1(i) * d2r, d1(i) * d2r, r1(i) * d2r)
    write(u, '(a)') ' ' // f61(az1(dg(s1(i)))) // tab // f61(dg(d1(i))) // tab // f61(rk1(dg(r1(i)))) // tab // &
                    fid(id1(i)) // tab // f61(az1(tr * r2d)) // tab // f61(pl * r2d)
  end do
  close(u)

  open(newunit=u, file='layout_100_3.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, "(1x,20('''',a,'''',a1))") 'strike', tab, 'dip', tab, 'dd', tab, 'slip', tab, 'sd', tab, 'typ', tab, 'nb'
  do i = 1, n1
    a = az1(dg(s1(i)))
    call notation(dd, pitch, sd, typ, a, dg(r1(i)), .false.)
    write(u, '(a)') f61(a) // tab // f61(dg(d1(i))) // tab // "'" // dd // "'" // tab // f61(pitch) // tab // &
                    "'" // sd // "'" // tab // "'" // typ // "'" // tab // fid(id1(i))
  end do
  close(u)

  open(newunit=u, file='layout_100_4.txt', status='replace', action='write')
  write(u, '(6(1x,a))') title
  do i = 1, n1
    k = modulo(nint(dg(s1(i))), 360)
    call notation(dd, pitch, sd, typ, real(k), dg(r1(i)), .true.)
    write(u, eff) k, nint(dg(d1(i))), dd, nint(pitch), sd, typ, efnb(id1(i))
  end do
  write(u, eff) 450
  close(u)

  ! ---- type 400 ----
  open(newunit=u, file='layout_400_1.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, '(a)') " 'strike'" // tab // "'dip'"
  do i = 1, n4
    write(u, '(a)') ' ' // f61(az1(dg(s4(i)))) // tab // f61(dg(d4(i)))
  end do
  close(u)

  open(newunit=u, file='layout_400_2.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, '(a)') " 'strike'" // tab // "'dip'" // tab // "'fault id'"
  do i = 1, n4
    write(u, '(a)') ' ' // f61(az1(dg(s4(i)))) // tab // f61(dg(d4(i))) // tab // fid(id4(i))
  end do
  close(u)

  open(newunit=u, file='layout_400_3.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, "(1x,20('''',a,'''',a1))") 'strike', tab, 'dip', tab, 'dd', tab, 'nb'
  do i = 1, n4
    a = az1(dg(s4(i)))
    write(u, '(a)') f61(a) // tab // f61(dg(d4(i))) // tab // "'" // azd2cp0(a + 90.0) // "'" // tab // &
                    fid(id4(i))
  end do
  close(u)

  open(newunit=u, file='layout_400_4.txt', status='replace', action='write')
  write(u, '(6(1x,a))') title
  do i = 1, n4
    k = modulo(nint(dg(s4(i))), 360)
    write(u, effp) k, nint(dg(d4(i))), azd2cp0(real(k) + 90.0), efnb(id4(i))
  end do
  write(u, effp) 450
  close(u)

  ! ---- type 200: the rotated plane first ----
  open(newunit=u, file='layout_200_1.txt', status='replace', action='write')
  write(u, '(a)') ' ' // qtitle
  write(u, "(1x,20('''',a,'''',a1))") 'strike_rot', tab, 'dip_rotate', tab, 'rake_rotat', tab, 'strike    ', &
       tab, 'dip       ', tab, 'rake      ', tab, 'strike_str', tab, 'dip_strati', tab, 'fault id  '
  do i = 1, n2
    write(u, '(a)') ' ' // f61(az1(dg(p22(1, i)))) // tab // f61(dg(p22(2, i))) // tab // f61(rk1(dg(p22(3, i)))) // &
                    tab // f61(az1(dg(p21(1, i)))) // tab // f61(dg(p21(2, i))) // tab // f61(rk1(dg(p21(3, i)))) // &
                    tab // f61(az1(dg(b2(1, i)))) // tab // f61(dg(b2(2, i))) // tab // fid(id2(i))
  end do
  close(u)

  ! ---- types 300 and 320 ----
  call two_planes('layout_300_1.txt', 'fps id')
  call two_planes('layout_320_1.txt', 'cps id')

  ! ---- types 313 and 323 ----
  call two_planes_3c('layout_313_1.txt', 'fps id    ')
  call two_planes_3c('layout_323_1.txt', 'cps id    ')

contains

  ! Degrees back from the radians the program stores.
  real function dg(x)
    real, intent(in) :: x
    dg = r2d * (x * d2r)
  end function

  ! A value with one decimal; one that rounds to zero is written 0.0, never -0.0.
  character(len=6) function f61(v)
    real, intent(in) :: v
    write(f61, '(f6.1)') v
    if (f61 == '  -0.0') f61 = '   0.0'
  end function

  ! An azimuth as written with one decimal and read back: 360.0 after the
  ! rounding is 0.0.
  real function az1(v)
    real, intent(in) :: v
    character(len=6) :: s
    s = f61(v)
    read(s, *) az1
    if (az1 >= 360.0) az1 = az1 - 360.0
  end function

  ! A rake as written with one decimal and read back, kept in (-180, 180]:
  ! -180.0 after the rounding is 180.0.
  real function rk1(v)
    real, intent(in) :: v
    character(len=6) :: s
    s = f61(v)
    read(s, *) rk1
    if (rk1 <= -180.0) rk1 = rk1 + 360.0
  end function

  ! A pitch as written (one decimal, or the nearest whole degree) and read back.
  real function pw1(v, whole)
    real, intent(in) :: v
    logical, intent(in) :: whole
    character(len=6) :: s
    if (whole) then
      pw1 = real(nint(v))
    else
      s = f61(v)
      read(s, *) pw1
    end if
  end function

  ! Azimuth of a cardinal letter.
  real function letter_az(c)
    character(len=1), intent(in) :: c
    select case (c)
    case ('N')
      letter_az = 0.0
    case ('E')
      letter_az = 90.0
    case ('S')
      letter_az = 180.0
    case default
      letter_az = 270.0
    end select
  end function

  ! The rake of a pitch measured from the end of the strike line that sd names
  ! (the slip line descends toward it), in the sense of the movement letter.
  real function rake_of(strike, pw, sd, typ)
    real, intent(in) :: strike, pw
    character(len=1), intent(in) :: sd, typ
    real :: sp
    sp = pw
    if (cos((letter_az(sd) - strike) * d2r) > 0.0) sp = -pw
    rake_of = sp
    if (sp <= 0.0) then
      if (typ == 'I' .or. typ == 'D') rake_of = sp + 180.0
    else
      if (typ == 'N' .or. typ == 'D') rake_of = sp - 180.0
    end if
  end function

  ! The Etchecopar notation as written: the letters of the rake that the
  ! rounded pitch gives back, and that rounded pitch.
  subroutine notation(dd, pitch, sd, typ, strike, rake, whole)
    character(len=1), intent(out) :: dd, sd, typ
    real, intent(out) :: pitch
    real, intent(in) :: strike, rake
    logical, intent(in) :: whole
    real :: pw
    call ak2etd(dd, pitch, sd, typ, strike, rake)
    pw = pw1(pitch, whole)
    call ak2etd(dd, pitch, sd, typ, strike, rake_of(strike, pw, sd, typ))
    pitch = pw
  end subroutine

  ! An id in four characters, or in as many as it needs.
  function fid(i) result(t)
    integer, intent(in) :: i
    character(len=:), allocatable :: t
    character(len=12) :: s
    if (i > 9999 .or. i < -999) then
      write(s, '(i0)') i
    else
      write(s, '(i4)') i
    end if
    t = trim(s)
  end function

  ! The id in columns 70-72 of EF and EFP.
  integer function efnb(i)
    integer, intent(in) :: i
    if (i >= -99 .and. i <= 999) then
      efnb = i
    else
      efnb = modulo(i, 1000)
    end if
  end function

  ! A coordinate in f11.4, or in the narrowest wider field that holds it.
  function fcoord(v) result(t)
    real, intent(in) :: v
    character(len=:), allocatable :: t
    character(len=40) :: s
    character(len=12) :: f
    integer :: w
    do w = 11, 40
      write(f, '(a,i0,a)') '(f', w, '.4)'
      write(s, f) v
      if (index(s(1:w), '*') == 0) exit
    end do
    if (adjustl(s(1:w)) == '-0.0000') write(s, f) 0.0
    t = s(1:w)
  end function

  character(len=1) function azd2cp0(az)
    real, intent(in) :: az
    real :: a
    a = az
    if (a >= 360.0 .or. a < 0.0) a = modulo(a, 360.0)
    if (a < 45.0) then
      azd2cp0 = 'N'
    else if (a < 135.0) then
      azd2cp0 = 'E'
    else if (a < 225.0) then
      azd2cp0 = 'S'
    else if (a < 315.0) then
      azd2cp0 = 'W'
    else
      azd2cp0 = 'N'
    end if
  end function

  ! Dip-quadrant letter, pitch, pitch-quadrant letter and movement of a
  ! strike and rake in degrees (right-hand rule; rake positive upward).
  subroutine ak2etd(dd, pitch, sd, typ, strike, rake)
    character(len=1), intent(out) :: dd, sd, typ
    real, intent(out) :: pitch
    real, intent(in) :: strike, rake
    real :: r
    dd = azd2cp0(strike + 90.0)
    r = rake
    if (r <= -180.0 .or. r > 180.0) then
      r = modulo(r, 360.0)
      if (r > 180.0) r = r - 360.0
    end if
    if (r < -90.0) then
      pitch = 180.0 + r
      sd = azd2cp0(strike + 180.0)
      typ = merge('D', 'N', r < -135.0)
    else if (r < 0.0) then
      pitch = -r
      sd = azd2cp0(strike)
      typ = merge('N', 'S', r < -45.0)
    else if (r < 90.0) then
      pitch = r
      sd = azd2cp0(strike + 180.0)
      typ = merge('S', 'I', r < 45.0)
    else
      pitch = 180.0 - r
      sd = azd2cp0(strike)
      typ = merge('I', 'D', r < 135.0)
    end if
  end subroutine

  ! Slip trend and plunge (radians) of a strike, dip and rake (radians).
  subroutine sdr2ap(tr, pl, s, d, r)
    real, intent(out) :: tr, pl
    real, intent(in) :: s, d, r
    real :: sr, cr, h, z, c, q, dz, x
    sr = sin(r)
    cr = cos(r)
    h = cos(d) * sr
    z = -sin(d) * sr
    c = sqrt(cr * cr + h * h)
    if (c <= 3.0 * epsilon(1.0)) then
      pl = sign(pio2, z)
      tr = 0.0
      return
    end if
    pl = atan2(z, c)
    q = cr / c
    if (abs(q) <= 1.0) then
      dz = atan2(abs(h), cr)
      if (sr > 0.0) dz = -dz
    else if (q > 1.0) then
      dz = 0.0
    else
      dz = pi
      if (sr > 0.0) dz = -pi
    end if
    tr = s + dz
    if (tr >= pi2) then
      tr = mod(tr, pi2)
    else if (tr < 0.0) then
      x = mod(tr, pi2)
      tr = 0.0
      if (x /= 0.0) tr = x + pi2
    end if
  end subroutine

  subroutine two_planes(file, idname)
    character(len=*), intent(in) :: file, idname
    integer :: u, i
    open(newunit=u, file=file, status='replace', action='write')
    write(u, '(a)') ' ' // qtitle
    write(u, '(6(1x,a))') "'strike_1'" // tab // "'dip_1'" // tab // "'rake_1'" // tab // "'strike_2'" // tab // &
                          "'dip_2'" // tab // "'rake_2'" // tab // "'" // idname // "'" // tab // "'label'"
    do i = 1, n3
      write(u, '(a)') ' ' // f61(az1(dg(p31(1, i)))) // tab // f61(dg(p31(2, i))) // tab // f61(rk1(dg(p31(3, i)))) // &
                      tab // f61(az1(dg(p32(1, i)))) // tab // f61(dg(p32(2, i))) // tab // f61(rk1(dg(p32(3, i)))) // &
                      tab // fid(id3(i)) // tab // trim(lab3(i))
    end do
    close(u)
  end subroutine

  subroutine two_planes_3c(file, idname)
    character(len=*), intent(in) :: file
    character(len=10), intent(in) :: idname
    integer :: u, i, k
    real :: tr1, pl1, tr2, pl2
    nm31(10) = idname
    open(newunit=u, file=file, status='replace', action='write')
    write(u, '(a)') ' ' // qtitle
    line = ' '
    do k = 1, 11
      line = trim(line) // "'" // nm31(k) // "'" // tab
    end do
    line = ' ' // trim(line) // "'slip_azimuth_1'" // tab // "'slip_plunge_1'" // tab // "'slip_azimuth_2'" // &
           tab // "'slip_plunge_2'"
    write(u, '(a)') trim(line)
    do i = 1, n3
      call sdr2ap(tr1, pl1, p31(1, i) * d2r, p31(2, i) * d2r, p31(3, i) * d2r)
      call sdr2ap(tr2, pl2, p32(1, i) * d2r, p32(2, i) * d2r, p32(3, i) * d2r)
      write(u, '(a)') ' ' // f61(az1(dg(p31(1, i)))) // tab // f61(dg(p31(2, i))) // tab // f61(rk1(dg(p31(3, i)))) // &
                      tab // f61(az1(dg(p32(1, i)))) // tab // f61(dg(p32(2, i))) // tab // f61(rk1(dg(p32(3, i)))) // &
                      tab // fcoord(cc3(1, i)) // tab // fcoord(cc3(2, i)) // tab // fcoord(cc3(3, i)) // &
                      tab // fid(id3(i)) // tab // trim(lab3(i)) // tab // f61(az1(tr1 * r2d)) // tab // &
                      f61(pl1 * r2d) // tab // f61(az1(tr2 * r2d)) // tab // f61(pl2 * r2d)
    end do
    close(u)
  end subroutine

end program
