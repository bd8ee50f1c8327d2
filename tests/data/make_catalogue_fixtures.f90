! Writes the catalogue fixtures of the fault reader tests with the record layouts
! of the dek, FPFIT and HASH files (integer fields where the files hold integers).
program make_catalogue_fixtures
  implicit none
  integer :: u
  ! dek: the two sample events of the dek description, four lines each.
  open(newunit=u, file='cmt_samples.dek', status='replace', action='write')
  write(u,'(a9,a19,1x,f6.2,1x,f7.2,1x,f5.1,2(f3.1),a24)') 'MLI      ', 'B010176A 01/01/1976', &
       -29.25, -177.98, 33.0, 5.9, 0.0, 'KERMADEC ISLANDS REGION '
  write(u,'(a)') 'B010176A  1.0  0  0.0 0.0  0.0 0.0 0.0 0.0  10  100  10.0  0.0  0.0  0.0  0.0'
  write(u,'(a)') '  0 26 0.92 0.16  2.32 0.16 -3.25 0.11 -0.32 0.10 -1.17 0.12  0.53 0.10 25'
  ! Line 4: T, N and P eigenvalue, plunge and azimuth, scalar moment, then the
  ! two nodal planes.
  write(u,'(3(f7.2,i3,i4),f7.2,2(i4,i3,1x,i4))') 3.27, 6, 250, -0.07, 13, 142, -3.20, 75, 343, 3.24, &
       33, 32, -163, 289, 81, -59
  write(u,'(a9,a19,1x,f6.2,1x,f7.2,1x,f5.1,2(f3.1),a24)') 'MLI      ', 'B010576A 01/05/1976', &
       -13.42, 166.21, 45.5, 6.2, 6.0, 'VANUATU ISLANDS        '
  write(u,'(a)') 'B010576A  1.0  0  0.0 0.0  0.0 0.0 0.0 0.0  10  100  10.0  0.0  0.0  0.0  0.0'
  write(u,'(a)') '  0 26 0.92 0.16  2.32 0.16 -3.25 0.11 -0.32 0.10 -1.17 0.12  0.53 0.10 25'
  write(u,'(3(f7.2,i3,i4),f7.2,2(i4,i3,1x,i4))') 1.94, 72, 356, -0.03, 1, 88, -1.91, 18, 178, 1.93, &
       271, 27, 92, 89, 63, 89
  close(u)

  ! FPFIT: origin time, hypocentre, dip direction, dip, rake; hemisphere letters.
  open(newunit=u, file='fpfit_lines.txt', status='replace', action='write')
  call fpfit(u, 1994, 1, 17, 12, 30, 55.38, 33, 'S', 30.0, 118, ' ', 15.0, 18.40, 45, 40, 90)
  call fpfit(u, 1994, 1, 17, 12, 31, 5.04, 33, ' ', 30.0, 118, 'E', 15.0, 7.25, 200, 75, -30)
  write(u,'(a)') ''
  call fpfit(u, 2001, 12, 3, 4, 5, 6.0, 34, 'N', 6.0, 118, 'W', 30.0, 3.0, 0, 90, 180)
  call fpfit(u, 2001, 12, 3, 4, 6, 9.96, 34, 's', 6.0, 118, 'w', 30.0, 3.0, 310, 10, -90)
  close(u)
  open(newunit=u, file='fpfit_letters.txt', status='replace', action='write')
  call fpfit(u, 2002, 2, 2, 2, 2, 2.0, 10, 'X', 0.0, 20, ' ', 0.0, 1.0, 90, 45, 0)
  call fpfit(u, 2002, 2, 2, 2, 3, 2.0, 10, ' ', 0.0, 20, 'e', 0.0, 1.0, 90, 45, 0)
  close(u)

  ! HASH: the label edge case, a line cut after column 82 with other text there.
  open(newunit=u, file='hash_lines.txt', status='replace', action='write')
  call hash(u, 2003, 2, 1, 7, 5, 7.5, 12345678, 35.71234, -117.51234, 8.250, 0.123, 145, 62, -170)
  write(u,'(a)') ''
  call hash(u, 2010, 11, 30, 23, 59, 59.875, 2, -12.5, 166.25, 100.0, 1.5, 0, 90, 180)
  write(u,'(i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4,a)') &
       1999, 9, 9, 9, 9, 9.0, 7, 1.0, 2.0, 3.0, 4.0, 350, 5, 45, '  anything at all here'
  close(u)
contains
  subroutine fpfit(u, y, mo, d, h, mi, s, latd, hemi, latm, lond, dirl, lonm, dep, ddir, dip, rake)
    integer, intent(in) :: u, y, mo, d, h, mi, latd, lond, ddir, dip, rake
    real, intent(in) :: s, latm, lonm, dep
    character(len=1), intent(in) :: hemi, dirl
    write(u,'(i4,2i2,1x,2i2,f6.2,i3,a1,f5.2,i4,a1,f5.2,f7.2,a38,i3,1x,i2,i4)') y, mo, d, h, mi, s, &
         latd, hemi, latm, lond, dirl, lonm, dep, '  3.20 12 97 0.12  2.0  0.4  0.05 0.03', ddir, dip, rake
  end subroutine
  subroutine hash(u, y, mo, d, h, mi, s, n, lat, lon, dep, x, str, dip, rake)
    integer, intent(in) :: u, y, mo, d, h, mi, n, str, dip, rake
    real, intent(in) :: s, lat, lon, dep, x
    write(u,'(i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4,1x,2(i3,1x),i4,1x,' // &
         'f5.2,1x,i4,1x,f5.2,1x,a1)') y, mo, d, h, mi, s, n, lat, lon, dep, x, str, dip, rake, &
         12, 8, 22, 0.15, 30, 0.21, 'A'
  end subroutine
end program
