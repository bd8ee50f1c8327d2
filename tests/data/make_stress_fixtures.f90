! Writes the catalogue fixtures of the stress tensor reader tests with the
! record layouts of the Global CMT ndk (5 lines per event) and dek (4 lines
! per event) files; plunges and azimuths as integers, as the catalogues hold them.
program make_stress_fixtures
  implicit none
  integer, parameter :: nev = 11
  ! T, N, P plunge and azimuth of each event.
  integer :: tnp(6, nev)
  real :: lat(nev), lon(nev), dep(nev)
  character(len=16) :: nam
  integer :: u, i
  data tnp / 4,150, 80,36, 5,240,   13,117, 12,209, 72,340,   33,193, 12,291, 55,38, &
             39,13, 3,106, 51,199,   74,153, 16,335, 1,245,   84,226, 2,118, 5,28, &
             4,351, 39,258, 51,87,   10,52, 31,316, 57,159,   52,65, 17,313, 33,211, &
             6,197, 3,107, 83,345,   38,245, 37,11, 31,127 /
  do i = 1, nev
    lat(i) = -40.0 + 7.25 * i
    lon(i) = -170.5 + 31.75 * i
    dep(i) = 5.0 + 12.5 * i
  end do

  ! ndk: ten complete events, then the first two lines of an eleventh.
  open(newunit=u, file='stress_cmt10.ndk', status='replace', action='write')
  do i = 1, nev
    write(nam, '(a,i2.2,a)') 'C2001010100', i, 'A'
    write(u, '(a26,f7.2,f8.2,f6.1,2(f4.1),1x,a24)') 'PDE  2001/01/01 00:00:00.0', lat(i), lon(i), dep(i), &
         5.5, 5.8, 'SOMEWHERE OVER THE SEA  '
    write(u, '(a16,3(1x,a2,i3,i5,i4),1x,a4,i2,1x,a6,f5.1)') nam, 'B:', 88, 166, 40, 'S:', 96, 189, 50, &
         'M:', 41, 52, 125, 'CMT:', 1, 'TRIHD:', 1.8
    if (i == nev) exit
    write(u, '(a)') 'CENTROID:      5.3 0.1 -20.46 0.01  -70.73 0.01  39.0  0.4 FREE S-20060726112355'
    write(u, '(a)') '24  4.180 0.069 -1.700 0.046 -2.480 0.060 -1.050 0.052 -2.410 0.075 -2.280 0.038'
    write(u, '(a3,3(f8.3,i3,i4),f8.3,2(i4,i3,i5))') 'V10', 4.975, tnp(1,i), tnp(2,i), 0.12, tnp(3,i), tnp(4,i), &
         -5.095, tnp(5,i), tnp(6,i), 5.035, 49, 30, 106, 211, 61, 81
  end do
  close(u)

  ! dek: four complete events.
  open(newunit=u, file='stress_cmt4.dek', status='replace', action='write')
  do i = 1, 4
    write(nam, '(a,i2.2,a)') 'B0101', i, 'A'
    write(u, '(a8,a21,f6.2,1x,f7.2,1x,f5.1,2(f3.1),a24)') nam(1:8), ' 01/01/1976 01:02:03 ', lat(i), lon(i), &
         dep(i), 5.9, 0.0, 'KERMADEC ISLANDS REGION '
    write(u, '(a)') nam(1:8)//'  1.0  0  0.0 0.0  0.0 0.0 0.0 0.0  10  100  10.0  0.0  0.0  0.0  0.0'
    write(u, '(a)') '  0 26 0.92 0.16  2.32 0.16 -3.25 0.11 -0.32 0.10 -1.17 0.12  0.53 0.10 25'
    write(u, '(3(f7.2,i3,i4),f7.2,2(i4,i3,1x,i4))') 3.27, tnp(1,i), tnp(2,i), -0.07, tnp(3,i), tnp(4,i), &
         -3.2, tnp(5,i), tnp(6,i), 3.24, 33, 32, -163, 289, 81, -59
  end do
  close(u)
end program make_stress_fixtures
