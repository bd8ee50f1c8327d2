// Triangle diagram frame: the triangle of the three axes, small circles about
// the vertices, great circles through them, ticks and vertex labels.
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "diagrams/frame_labels.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Sets up and draws the frame of the triangular diagram from the settings held in frohprojblk. The
// set-up routine fills those settings with defaults or edits them through a menu, according to its
// mode number, and hands label questions to the label routine. The drawing routine reads the
// settings without changing them: it draws the sides, then small circles, great circles, ticks and
// vertex labels, sending points through the projection routines on the way to the plotter. The
// curves share the work buffers cc2dbuff and cc3dbuff, which are overwritten from one curve to the
// next, so the drawing order matters.
constexpr RoutineIdent kIdent{"sfrohrep", " 3.0", "12-10-2009"};

constexpr std::string_view kMenuName[7] = {"X - T axis", "Y - P axis", "Z - B axis", "Upper Right",
                                           "Lower Right", "Lower Left", "Upper Left"};
constexpr std::string_view kLabelName[7] = {"X (T) axis", "Y (P) axis", "Z (B) axis", "Upper Right",
                                            "Lower Right", "Lower Left", "Upper Left"};
constexpr std::string_view kFrameOption[4] = {
    "No frame                            0", "Triangle + small/great circles      1",
    "Triangle+parallels+meridians        2", "Triangle+parallels+meridians+center 3"};

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i7)", {t, v}); }
void lvalue(std::string_view t, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {t, v}); }

// k counts from 1 and must not be lower, since k <= 3 indexes the table at k - 1. The views
// returned point to string literals, so they stay valid although the table is local.
std::string_view default_label(int k) {
  constexpr std::string_view kAxes[3] = {"T", "P", "B"};
  return k <= 3 ? kAxes[k - 1] : "None";
}

void frame_menu() {
  const FrohProjBlk& b = frohprojblk;
  kIdent.head();
  line(dashes(43));
  line("STEREO FRAME PARAMETERS");
  line(dashes(43));
  line("position   :     label     :?:command");
  // The row number is also the command to type: sfrohrep passes answers 1 to 7 on as label
  // numbers, so the rows and that range must change together.
  for (int k = 1; k <= 7; ++k)
    fio::write(iocom.iunstdout, "(1x,a11,':',a15,':',l1,':..',i1)", {FText<11>(kMenuName[k - 1]), b.flabel(k), b.lflabel(k), k});
  ivalue("nb of points for 360 dg curve .10", b.np360);
  ivalue("frame option ..................11", b.iframe);
  line("Small circles around vertices:");
  lvalue("  draw small circles ..........20", b.lsmall);
  ivalue("  increment (deg) .............21", b.ismallinc);
  line("Great circles through vertices:");
  lvalue("draw great circles ............30", b.lgreat);
  ivalue("  increment (deg) .............31", b.igreatinc);
  lvalue("draw tics......................40", b.ltics);
  line(dashes(43));
  line("EXIT ..........................99");
  menutail();
}

// Projects the sphere points of the 3-D buffer and draws them.
void draw_xyz(int n) {
  // frohprojxyz rotates its input in place, so after this call cc3dbuff holds coordinates in the
  // projection frame. A caller that needs the sphere points again must compute them anew.
  frohprojxyz(cc2dbuff.xp.data(), cc2dbuff.yp.data(), cc3dbuff.xe.data(), cc3dbuff.ye.data(), cc3dbuff.ze.data(),
              n);
  usline(cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
}

// Longitudes and latitudes of the 2-D buffer, projected in place and drawn.
void draw_ll(int n) {
  frohprojll(cc2dbuff.xp.data(), cc2dbuff.yp.data(), cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
  usline(cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
}

// The arc from a1 to a2 (degrees) of the great circle of pole (lon, lat).
void great_arc(float lon, float lat, float a1, float a2, int np, int fixed) {
  int n = np;
  gtcrcll2xyz2(cc3dbuff.xe.data(), cc3dbuff.ye.data(), cc3dbuff.ze.data(), n, rad(lon), rad(lat), rad(a1), rad(a2),
               fixed, kCurveBuff);
  draw_xyz(n);
}

// The three families of great circles through the vertices, pole angles
// 0, s, 2s ... up to 90 degrees; each family's arc between a1 and a2.
void vertex_great_circles(int s, float a1, float a2, float b1, float b2, int np, int fixed) {
  // Counts the multiples of s from 0 to 90, both ends included where s divides 90: s = 10 gives 10
  // circles (0 to 90), s = 7 gives 13 (0 to 84). s must be at least 1, which the menu's ranges
  // ensure.
  const int m = (s + 90) / s;
  // A great circle passes through a vertex when its pole lies 90 degrees from it. Poles at
  // longitude -90 are square to the first vertex (0, 0): latitude 0 gives the side from first to
  // third vertex, latitude 90 the equator, which is the side from first to second.
  for (int k = 0; k < m; ++k) great_arc(-90.0f, static_cast<float>(k * s), a1, a2, np, fixed);
  // Poles on the meridian of longitude 0 are square to the second vertex (90, 0); they run from
  // the south pole, whose circle is the equator, up to the first vertex.
  for (int k = 0; k < m; ++k) great_arc(0.0f, -90.0f + static_cast<float>(k * s), a1, a2, np, fixed);
  // Poles on the equator give meridians, which meet at the third vertex. This family has its own
  // limits b1, b2 because its arcs are measured from the opposite end: the ticks lie below 0 here
  // and above 90 in the other two.
  for (int k = 0; k < m; ++k) great_arc(-90.0f + static_cast<float>(k * s), 0.0f, b1, b2, np, fixed);
}

}  // namespace

// Modes 4 and 5 load the defaults with axis labels, 8 and 9 the same with stress-regime labels,
// while 6 and 7 reset just labels 4 to 7. An even mode then opens the menu and an odd one returns
// at once, so 2 edits the current settings as they stand.
void sfrohrep(int inter) {
  FrohProjBlk& b = frohprojblk;
  if (inter == 4 || inter == 5 || inter == 8 || inter == 9) {
    kIdent.head();
    line("INITIALIZING TRIANGULAR FRAME");
    b.np360 = 361;
    b.lsmall = true;
    b.lgreat = false;
    b.ismallinc = 10;
    b.igreatinc = 10;
    b.ltics = true;
    b.iframe = 1;
    constexpr std::string_view kStress[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};
    for (int k = 1; k <= 3; ++k) {
      b.lflabel(k) = true;
      b.flabel(k) = inter >= 8 ? kStress[k - 1] : default_label(k);
    }
  }
  if (inter >= 4 && inter <= 9) {
    for (int k = 4; k <= 7; ++k) {
      b.lflabel(k) = false;
      b.flabel(k) = "None";
    }
  }
  if (inter % 2 != 0) return;
  for (;;) {
    frame_menu();
    // The default answer is 99, so an empty reply leaves the menu. A number with no branch below
    // changes nothing and the menu is shown again.
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    if (answer == 99) return;
    if (answer >= 1 && answer <= 7) {
      FText<80> t;  // longer answers are cut to 15 when stored
      int idraw = 0, k = answer;
      sfrohreplabel(t, idraw, k, 2);
    } else if (answer == 10) {
      // The setting is both answer and default. That works because the default is passed by value,
      // so it is copied before the answer is written.
      inintegvindef(b.np360, "nb of pts per curve", b.np360, 1, 1000, ierr);
    } else if (answer == 11) {
      line(dashes(43));
      line("Frame                           index");
      for (std::string_view l : kFrameOption) line(l);
      line(dashes(43));
      inintegvindef(b.iframe, "type index", b.iframe, 0, 3, ierr);
    } else if (answer == 20) {
      inlogicdef(b.lsmall, "whether to draw small circles", b.lsmall, ierr);
    } else if (answer == 21) {
      inintegvindef(b.ismallinc, "small circles increment deg integer", b.ismallinc, 1, 90, ierr);
    } else if (answer == 30) {
      inlogicdef(b.lgreat, "whether to draw great circles", b.lgreat, ierr);
    } else if (answer == 31) {
      inintegvindef(b.igreatinc, "great circles increment deg integer", b.igreatinc, 1, 90, ierr);
    } else if (answer == 40) {
      inlogicdef(b.ltics, "whether to draw ticks", b.ltics, ierr);
    }
  }
}

void sfrohreplabel(char* label, int len, int& idraw, int& k, int inter) {
  // Built on the first call and kept for later ones. The lambdas capture nothing and return
  // references into frohprojblk, so label edits land directly in the settings that frohrep reads.
  static const FrameLabels labels{{"sfrohreplab", " 1.0", "12-10-2009"}, kLabelName, 7,
                                  "label number must be in [1,7]", "INITIALIZING TRIANGULAR FRAME LABEL", default_label,
                                  [](int k) { return k <= 3; },
                                  [](int k) -> FText<15>& { return frohprojblk.flabel(k); },
                                  [](int k) -> bool& { return frohprojblk.lflabel(k); }};
  frame_label(labels, label, len, idraw, k, inter);
}

void frohrep() {
  const FrohProjBlk& b = frohprojblk;
  int align = 0;
  // The same align is handed back with mode 1 at the end, so the alignment set for the vertex
  // labels does not outlast the frame.
  stextalign(align, 3);
  // The running point over 0..pi/2: a ramp of np360 points.
  int np = b.np360;
  float pti = 0.0f, ptf = anglerad.pio2;
  scptnp(np, 1);
  scptif(pti, ptf, 1);
  scptend(1, 1);
  PtBlock& p = ptblock;
  // With the default 361 points the quarter turn is cut into 360 steps of 0.25 degree. The loop
  // counter is the shared ptblock.ipt, which is left at np + 1.
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) cc3dbuff.xe(p.ipt) = p.pti + p.ptd * static_cast<float>(p.ipt - 1);
  np = p.np;
  const bool frame = b.iframe >= 1 && b.iframe <= 3;
  Arr<float, kCurveBuff>& xp = cc2dbuff.xp;
  Arr<float, kCurveBuff>& yp = cc2dbuff.yp;
  if (frame) {
    const float pio2 = anglerad.pio2, pio4 = anglerad.pio4;
    // A gnomonic projection maps great circles to straight lines, so the corners are enough; the
    // other projections may bend the sides, which are therefore drawn point by point. The third
    // vertex is the pole, where any longitude gives the same point.
    if (b.iproj == 1) {
      // Straight sides: one closed polygon through the three vertices.
      const float lon[4] = {0.0f, pio4, pio2, 0.0f}, lat[4] = {0.0f, pio2, 0.0f, 0.0f};
      for (int i = 1; i <= 4; ++i) {
        xp(i) = lon[i - 1];
        yp(i) = lat[i - 1];
      }
      draw_ll(4);
    } else {
      // Second to third vertex, first to third, first to second.
      for (int i = 1; i <= np; ++i) {
        xp(i) = pio2;
        yp(i) = cc3dbuff.xe(i);
      }
      draw_ll(np);
      for (int i = 1; i <= np; ++i) {
        xp(i) = 0.0f;
        yp(i) = cc3dbuff.xe(i);
      }
      draw_ll(np);
      for (int i = 1; i <= np; ++i) {
        xp(i) = cc3dbuff.xe(i);
        yp(i) = 0.0f;
      }
      draw_ll(np);
    }
  }
  // Options 2 and 3 draw the small circles whatever lsmall says; the flag counts under option 1.
  if ((b.lsmall && b.iframe == 1) || b.iframe == 2 || b.iframe == 3) {
    // Rounds 90 / s up, so the angles start at 0 and stop short of 90, where the circle would be
    // the opposite side: s = 10 gives 9 values, 0 to 80.
    const int s = b.ismallinc, nr = (s + 89) / s;
    struct Vertex {
      float lon, lat, a1, a2;  // radians, arc angles in degrees
    };
    const Vertex vertices[3] = {{0.0f, 0.0f, 90.0f, 180.0f},
                                {anglerad.pio2, 0.0f, 180.0f, 270.0f},
                                {0.0f, anglerad.pio2, 0.0f, 90.0f}};
    for (const Vertex& v : vertices) {
      float g[9];
      // The matrix depends on the vertex alone, so it is built once and serves all circles about
      // it.
      ll2g2g1(g, v.lon, v.lat);
      for (int k = 0; k < nr; ++k) {
        int n = np;
        smcrcm2xyz2(cc3dbuff.xe.data(), cc3dbuff.ye.data(), cc3dbuff.ze.data(), n, g,
                    rad(static_cast<float>(k * s)), rad(v.a1), rad(v.a2), 0, kCurveBuff);
        draw_xyz(n);
      }
    }
  }
  if ((b.lgreat && b.iframe == 1) || b.iframe == 2 || b.iframe == 3)
    vertex_great_circles(b.igreatinc, 0.0f, 90.0f, 0.0f, 90.0f, np, 0);
  // Ticks 2.7 degrees long, just outside the sides, at the small-circle step.
  if (b.ltics) vertex_great_circles(b.ismallinc, 90.9f, 93.6f, -0.9f, -3.6f, 2, 1);
  if (frame) {
    const float lon[3] = {0.0f, anglerad.pio2, anglerad.pio4}, lat[3] = {0.0f, 0.0f, anglerad.pio2};
    for (int i = 1; i <= 3; ++i) {
      xp(i) = lon[i - 1];
      yp(i) = lat[i - 1];
    }
    frohprojll(xp.data(), yp.data(), xp.data(), yp.data(), 3);
    // The labels are moved by a twentieth of the projected distance between the first two
    // vertices, so the gap scales with the figure: vertices at x = -1 and 1 give d = 0.1. The
    // offset must follow the projection, as it is a distance in the plane.
    const float d = (xp(2) - xp(1)) / 20.0f;
    yp(1) -= d;
    yp(2) -= d;
    yp(3) += d;
    int centred = -6;
    stextalign(centred, 1);
    for (int i = 1; i <= 3; ++i) ustext2(xp(i), yp(i), b.flabel(i).sv());
  }
  stextalign(align, 1);
}

}  // namespace qov
