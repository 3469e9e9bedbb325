#include "art/motion_draw.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::motion {
namespace {

// Body measures in pixels: the hero stands about 35 pixels tall, like his
// pictures in the base atlas but with room to swing a tool.
constexpr double kThigh = 6, kShin = 6, kTorso = 11, kUpper = 5, kFore = 5, kHeadR = 4.4;
constexpr int kSole = kAnchorY - 1;  // the boots' lowest row; the outline takes the anchor row

Pt add(Pt a, Pt b, double k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
Pt down(double a) { return {std::sin(a), std::cos(a)}; }
Pt dirOf(double a) { return {std::cos(a), std::sin(a)}; }
Pt perpOf(Pt d) { return {-d.y, d.x}; }  // a quarter turn clockwise on screen
int ix(double v) { return static_cast<int>(std::lround(v)); }

void seg(Canvas& c, Pt a, Pt b, int w, Ix col) { c.thickLine(ix(a.x), ix(a.y), ix(b.x), ix(b.y), w, col); }

void quad(Canvas& c, Pt a, Pt b, Pt d, Pt e, Ix col) {
  c.fillPolygon({{ix(a.x), ix(a.y)}, {ix(b.x), ix(b.y)}, {ix(d.x), ix(d.y)}, {ix(e.x), ix(e.y)}}, col);
}

void hand(Canvas& c, Pt h, Ix col) { c.fillRect(ix(h.x - 0.5), ix(h.y - 0.5), 2, 2, col); }

// A tool held at `grip`, pointing along `angle`; `len` shortens it when it
// points toward or away from the viewer.
void tool(Canvas& c, Tool t, Pt grip, double angle, double len = 1) {
  Pt d = dirOf(angle), n = perpOf(d);
  switch (t) {
    case Tool::none:
      return;
    case Tool::axe: {
      // A wedge blade on a long haft: narrow where it grips the wood,
      // flaring to a broad cutting edge that catches the light. It leads
      // the swing (clockwise on screen); a short poll sits behind the haft.
      Pt end = add(grip, d, 10 * len);
      seg(c, add(grip, d, -2), add(end, d, 1), 1, pal::wood3);
      Pt neckA = add(end, d, -1), neckB = add(end, d, 1);
      Pt edgeA = add(add(end, n, 5), d, 3), edgeB = add(add(end, n, 5), d, -3.5);
      quad(c, neckA, neckB, edgeA, edgeB, pal::iron1);
      seg(c, add(neckB, n, 1), add(edgeA, n, -0.5), 1, pal::iron2);  // lit upper cheek
      seg(c, edgeA, edgeB, 1, pal::white);                            // the honed edge
      seg(c, add(end, n, -1.5), add(end, n, -1), 1, pal::iron0);
      return;
    }
    case Tool::pick: {
      // A curved head across the haft, both ends drawn out to points that
      // bend back toward the hands: a crescent, never a wedge.
      Pt end = add(grip, d, 10 * len);
      seg(c, add(grip, d, -2), end, 1, pal::wood2);
      Pt prev{};
      for (int k = -5; k <= 5; ++k) {
        double t = k / 5.0;
        Pt q = add(add(end, n, 5.5 * t), d, 0.8 - 2.6 * t * t);
        if (k > -5) seg(c, prev, q, std::abs(k) <= 2 ? 2 : 1, pal::iron1);
        prev = q;
      }
      for (double t : {-1.0, 1.0}) {
        Pt tip = add(add(end, n, 5.5 * t), d, 0.8 - 2.6);
        c.px(ix(tip.x), ix(tip.y), pal::iron2);
      }
      c.px(ix(end.x), ix(end.y), pal::iron0);  // the eye where the haft goes through
      return;
    }
    case Tool::spear: {
      Pt back = add(grip, d, -7 * len), end = add(grip, d, 13 * len);
      seg(c, back, end, 1, pal::wood3);
      Pt tip = add(end, d, 4 * std::max(len, 0.6));
      quad(c, add(end, n, -1.5), tip, add(end, n, 1.5), add(end, d, -1), pal::iron2);
      c.px(ix(tip.x), ix(tip.y), pal::white);
      return;
    }
    case Tool::item: {
      // A berry sprig: what the hero most often picks up.
      c.fillRect(ix(grip.x - 1), ix(grip.y - 2), 3, 3, pal::red2);
      c.px(ix(grip.x - 1), ix(grip.y - 2), pal::red3);
      c.px(ix(grip.x + 1), ix(grip.y - 3), pal::leaf3);
      return;
    }
  }
}

// The flash of being hit: the whole figure turns to the red ramp for the
// frame, so a recoil never reads as a blow he strikes himself.
void flashHurt(Canvas& c) {
  const std::pair<Ix, Ix> to[] = {
      {pal::teal0, pal::red0}, {pal::teal1, pal::red1}, {pal::teal2, pal::red2}, {pal::blue0, pal::red0},
      {pal::blue1, pal::red1}, {pal::blue2, pal::red2}, {pal::skin0, pal::red2}, {pal::skin1, pal::red3},
      {pal::skin2, pal::cream},
  };
  for (auto [from, into] : to) c.recolor(from, into);
}

void finishFigure(Canvas& c, bool hurt) {
  c.lightTopLeft(ramps::teal);
  c.lightTopLeft(ramps::wood);
  c.lightTopLeft(ramps::skin);
  c.lightTopLeft(ramps::blue);
  if (hurt) flashHurt(c);
  c.outline();
}

// A clenched fist of size x size pixels centred on h, ringed in ink so it
// stands out from the sleeve and the jacket it passes over.
void fist(Canvas& c, Pt h, int size) {
  int x0 = ix(h.x - (size - 1) / 2.0), y0 = ix(h.y - (size - 1) / 2.0);
  c.rect(x0 - 1, y0 - 1, size + 2, size + 2, pal::ink);
  c.fillRect(x0, y0, size, size, pal::skin1);
  c.px(x0, y0, pal::skin2);
}

// A blow landing at (x, y): a small white star with flying chips, so an
// action reads as a hit and not as a pose.
void burst(Canvas& c, Pt at) {
  int x = ix(at.x), y = ix(at.y);
  c.hline(x - 3, x + 3, y, pal::white);
  c.vline(x, y - 3, y + 3, pal::white);
  c.px(x, y, pal::fire3);
  for (auto [dx, dy] : {std::pair{-3, -3}, {3, -3}, {-3, 3}, {3, 3}}) c.px(x + dx, y + dy, pal::stone4);
}

// Where a tool's striking end is, for the impact mark.
Pt toolHead(Tool t, Pt grip, double angle, double len) {
  double reach = t == Tool::pick || t == Tool::axe ? 10 : t == Tool::spear ? 17 : 0;
  return add(grip, dirOf(angle), (reach + 2) * len);
}

// ---------------------------------------------------------------- side

struct SideJoints {
  Pt hip, neck, shoulder, head, elbowB, handB, elbowF, handF, kneeB, footB, kneeF, footF;
  Pt packTop, packBottom;  // the far side of the backpack
  double shinB = 0, shinF = 0, turn = 0;  // turn: how far the whole body is rotated
};

SideJoints solveSide(const SidePose& p) {
  SideJoints j;
  Pt up{std::sin(p.torso), -std::cos(p.torso)};
  j.neck = add(j.hip, up, kTorso);
  j.shoulder = add(j.hip, up, kTorso - 1.5);
  double ha = p.torso + p.head;
  j.head = add(j.neck, {std::sin(ha), -std::cos(ha)}, kHeadR + 0.5);
  auto arm = [&](const Limb& a, Pt& e, Pt& h) {
    e = add(j.shoulder, down(a.swing), kUpper);
    h = add(e, down(a.swing + a.bend), kFore);
  };
  auto leg = [&](const Limb& g, Pt& k, Pt& f, double& shin) {
    k = add(j.hip, down(g.swing), kThigh);
    shin = g.swing - g.bend;
    f = add(k, down(shin), kShin);
  };
  arm(p.armBack, j.elbowB, j.handB);
  arm(p.armFront, j.elbowF, j.handF);
  leg(p.legBack, j.kneeB, j.footB, j.shinB);
  leg(p.legFront, j.kneeF, j.footF, j.shinF);
  Pt back{-std::cos(p.torso), -std::sin(p.torso)};
  j.packTop = add(j.neck, back, 7.5);
  j.packBottom = add(j.hip, back, 7);

  // Falling backward turns the whole body about the hips.
  j.turn = -p.lying * M_PI / 2;
  std::vector<Pt*> all{&j.hip, &j.neck, &j.shoulder, &j.head, &j.elbowB, &j.handB,
                       &j.elbowF, &j.handF, &j.kneeB, &j.footB, &j.kneeF, &j.footF,
                       &j.packTop, &j.packBottom};
  double cs = std::cos(j.turn), sn = std::sin(j.turn);
  for (Pt* q : all) *q = {q->x * cs - q->y * sn, q->x * sn + q->y * cs};
  // Rest on the ground: the lowest point touches the sole line.
  double lowest = std::max(j.footB.y, j.footF.y) + 1;
  if (p.lying > 0) {
    lowest = std::max({lowest, j.head.y + kHeadR, j.neck.y + 3, j.hip.y + 2.5, j.handB.y + 1, j.handF.y + 1,
                       j.packTop.y, j.packBottom.y});
  }
  // The hips stay over the foot point, so frames do not slide against each other.
  Pt shift{kAnchorX, kSole - lowest - p.lift};
  for (Pt* q : all) *q = add(*q, shift);
  return j;
}

void sideHead(Canvas& c, Pt h, double angle, bool blink) {
  double cs = std::cos(angle), sn = std::sin(angle);
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      double r = std::hypot(dx, dy);
      if (r > kHeadR + 0.6) continue;
      // Head-local: u forward, v down.
      double u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
      bool hair = (v < -1.3 && u < 3.2) || (u < -1.2 && v < 2.6);
      c.px(ix(h.x) + dx, ix(h.y) + dy, hair ? pal::wood0 : pal::skin1);
    }
  auto at = [&](double u, double v) { return std::pair{ix(h.x + u * cs - v * sn), ix(h.y + u * sn + v * cs)}; };
  auto [ex, ey] = at(2.2, 0.2);
  c.px(ex, ey, blink ? pal::skin0 : pal::ink);
  if (blink) c.px(ex - 1, ey, pal::skin0);
  auto [nx, ny] = at(kHeadR + 0.9, 0.8);
  c.px(nx, ny, pal::skin1);
  auto [mx, my] = at(2.4, 2.6);
  c.px(mx, my, pal::skin0);
}

void boot(Canvas& c, Pt foot, double shin, double turn) {
  double a = turn - shin * 0.4;
  Pt d{std::cos(a), std::sin(a)};
  seg(c, foot, add(foot, d, 2.5), 2, pal::wood0);
}

}  // namespace

Canvas drawSide(const SidePose& p) {
  Canvas c(kFrameW, kFrameH);
  SideJoints j = solveSide(p);
  Pt up{j.neck.x - j.hip.x, j.neck.y - j.hip.y};
  double ul = std::hypot(up.x, up.y);
  up = {up.x / ul, up.y / ul};
  Pt fwd{-up.y, up.x};  // toward the face

  seg(c, j.shoulder, j.elbowB, 2, pal::teal0);
  seg(c, j.elbowB, j.handB, 2, pal::teal0);
  hand(c, j.handB, pal::skin0);
  seg(c, j.hip, j.kneeB, 3, pal::blue0);
  seg(c, j.kneeB, j.footB, 3, pal::blue0);
  boot(c, j.footB, j.shinB, j.turn);

  // Backpack behind the shoulders, bedroll on top.
  Pt pt = add(add(j.neck, up, -1.5), fwd, -3), pb = add(add(j.hip, up, 2.5), fwd, -3);
  quad(c, pt, add(pt, fwd, -4.5), add(pb, fwd, -4), pb, pal::wood2);
  seg(c, add(add(pt, fwd, -0.5), up, 1), add(add(pt, fwd, -4.5), up, 1), 2, pal::wood3);

  // Jacket: hips to shoulders, the belt low on it.
  quad(c, add(j.hip, fwd, -3), add(j.hip, fwd, 3), add(j.neck, fwd, 3), add(j.neck, fwd, -3), pal::teal1);
  seg(c, add(add(j.hip, up, 1), fwd, -3), add(add(j.hip, up, 1), fwd, 3), 1, pal::wood1);
  seg(c, add(add(j.neck, up, -1), fwd, -1), add(add(j.hip, up, 2), fwd, -2), 1, pal::wood1);  // strap

  seg(c, j.hip, j.kneeF, 3, pal::blue1);
  seg(c, j.kneeF, j.footF, 3, pal::blue1);
  boot(c, j.footF, j.shinF, j.turn);

  sideHead(c, j.head, p.torso + p.head + j.turn, p.blink);

  seg(c, j.shoulder, j.elbowF, 2, pal::teal2);
  seg(c, j.elbowF, j.handF, 2, pal::teal2);
  tool(c, p.tool, j.handF, p.toolAngle + j.turn);
  hand(c, j.handF, pal::skin1);
  if (p.fists) {
    // Clenched fists, larger than an open hand; the near one over the jacket
    // gets its own dark rim so it does not melt into the sleeve.
    c.fillRect(ix(j.handB.x - 1), ix(j.handB.y - 1), 3, 3, pal::skin0);
    fist(c, j.handF, 3);
  }
  if (p.tool == Tool::none && p.burst) {
    burst(c, add(j.handF, {5, 0}));
  } else if (p.burst) {
    burst(c, toolHead(p.tool, j.handF, p.toolAngle + j.turn, 1));
  }
  finishFigure(c, p.flinch);
  return c;
}

namespace {

// ---------------------------------------------------------------- front and back

struct FaceBody {
  double hipY, chestTop, headY, lean;
  Pt footL, footR, shoulderL, shoulderR;
};

FaceBody faceBody(const FacePose& p) {
  FaceBody b;
  b.lean = p.lean;
  b.hipY = 47 + p.bob + p.crouch;
  // Bending toward or away from the viewer shortens the torso on screen
  // and brings the head down over the chest.
  b.chestTop = b.hipY - 11 * (1 - 0.45 * p.bend);
  b.headY = b.chestTop - 5.5 + 5 * p.bend;
  double spread = p.crouch * 0.35;
  b.footL = {37.5 - spread, kSole - 1 - p.liftLeft};
  b.footR = {42.5 + spread, kSole - 1 - p.liftRight};
  b.shoulderL = {33 + p.lean, b.chestTop + 1.5};
  b.shoulderR = {46.5 + p.lean, b.chestTop + 1.5};
  return b;
}

void faceLegs(Canvas& c, const FaceBody& b, bool back) {
  Ix near = back ? pal::blue0 : pal::blue1, far = back ? pal::blue1 : pal::blue0;
  seg(c, {37.5, b.hipY}, b.footL, 3, near);
  seg(c, {42.5, b.hipY}, b.footR, 3, far);
  c.fillRect(ix(b.footL.x) - 1, ix(b.footL.y), 3, 2, pal::wood0);
  c.fillRect(ix(b.footR.x) - 1, ix(b.footR.y), 3, 2, pal::wood0);
}

void faceTorso(Canvas& c, const FaceBody& b) {
  double l = b.lean;
  quad(c, {34, b.hipY}, {45, b.hipY}, {45 + l, b.chestTop}, {34 + l, b.chestTop}, pal::teal1);
}

void faceArms(Canvas& c, const FaceBody& b, const FacePose& p) {
  seg(c, b.shoulderL, p.handLeft, 2, pal::teal0);
  seg(c, b.shoulderR, p.handRight, 2, pal::teal0);
}

void faceTool(Canvas& c, const FacePose& p) {
  Pt grip = p.toolInRight ? p.handRight : p.handLeft;
  tool(c, p.tool, grip, p.toolAngle, p.toolLength);
}

// Head from behind: all hair, ears at the sides.
void backHead(Canvas& c, Pt h) {
  c.fillEllipse(ix(h.x), ix(h.y), 5, 5, pal::wood0);
  c.px(ix(h.x) - 5, ix(h.y) + 1, pal::skin1);
  c.px(ix(h.x) + 5, ix(h.y) + 1, pal::skin1);
  c.hline(ix(h.x) - 2, ix(h.x) + 2, ix(h.y) + 5, pal::skin0);
  c.px(ix(h.x) - 2, ix(h.y) - 3, pal::wood1);
  c.px(ix(h.x) - 1, ix(h.y) - 4, pal::wood1);
}

// The impact of a blow: at the tool's head, or just past the thrown fist.
void faceBurst(Canvas& c, const FacePose& p) {
  if (!p.burst) return;
  if (p.tool != Tool::none) {
    Pt grip = p.toolInRight ? p.handRight : p.handLeft;
    burst(c, toolHead(p.tool, grip, p.toolAngle, p.toolLength));
    return;
  }
  burst(c, add(p.handRight, p.burstAt));
}

// Clenched fists: the guarding one small, the thrown one (the right hand)
// as large as the pose says, larger still when it comes at the viewer.
void faceFists(Canvas& c, const FacePose& p) {
  if (!p.fists) return;
  c.fillRect(ix(p.handLeft.x) - 1, ix(p.handLeft.y) - 1, 3, 3, pal::skin1);
  fist(c, p.handRight, p.fistSize);
}

bool toolUp(const FacePose& p) { return p.tool != Tool::none && std::sin(p.toolAngle) < -0.3; }

}  // namespace

Canvas drawFront(const FacePose& p) {
  Canvas c(kFrameW, kFrameH);
  FaceBody b = faceBody(p);
  faceLegs(c, b, false);
  faceTorso(c, b);
  // Straps of the backpack, the belt and its buckle.
  double l = b.lean;
  seg(c, {36.5 + l, b.chestTop}, {36.5, b.hipY - 2}, 1, pal::wood2);
  seg(c, {42.5 + l, b.chestTop}, {42.5, b.hipY - 2}, 1, pal::wood2);
  c.hline(34, 45, ix(b.hipY - 1), pal::wood1);
  c.px(39, ix(b.hipY - 1), pal::gold0);
  c.px(40, ix(b.hipY - 1), pal::gold0);
  if (toolUp(p)) faceTool(c, p);  // raised behind the head
  // Head: face, hair, eyes.
  Pt h{39.5 + l, b.headY};
  c.fillEllipse(ix(h.x), ix(h.y), 5, 5, pal::skin1);
  c.fillRect(ix(h.x) - 5, ix(h.y) - 6, 11, 4, pal::wood0);
  c.fillRect(ix(h.x) - 5, ix(h.y) - 3, 2, 4, pal::wood0);
  c.fillRect(ix(h.x) + 4, ix(h.y) - 3, 2, 3, pal::wood0);
  c.px(ix(h.x) - 1, ix(h.y) - 2, pal::wood0);
  Ix eye = p.blink ? pal::skin0 : pal::ink;
  c.px(ix(h.x) - 2, ix(h.y), eye);
  c.px(ix(h.x) + 2, ix(h.y), eye);
  if (p.blink) {
    c.px(ix(h.x) - 3, ix(h.y), pal::skin0);
    c.px(ix(h.x) + 3, ix(h.y), pal::skin0);
  }
  c.px(ix(h.x), ix(h.y) + 3, pal::skin0);
  faceArms(c, b, p);
  if (!toolUp(p)) faceTool(c, p);
  hand(c, p.handLeft, pal::skin1);
  hand(c, p.handRight, pal::skin1);
  faceFists(c, p);
  faceBurst(c, p);
  finishFigure(c, p.flinch);
  return c;
}

Canvas drawBack(const FacePose& p) {
  Canvas c(kFrameW, kFrameH);
  FaceBody b = faceBody(p);
  double l = b.lean;
  // Hands reaching ahead are hidden by the body; draw them first.
  if (p.handsAhead) {
    faceTool(c, p);
    faceArms(c, b, p);
    hand(c, p.handLeft, pal::skin0);
    hand(c, p.handRight, pal::skin0);
  }
  faceLegs(c, b, true);
  // Bent over, the head sinks behind the pack and only its crown shows.
  if (p.bend > 0.5) backHead(c, {39.5 + l, b.headY - 4});
  faceTorso(c, b);
  // The backpack covers most of the back, the bedroll across its top.
  quad(c, {35.5, b.hipY - 1}, {43.5, b.hipY - 1}, {43.5 + l, b.chestTop + 1}, {35.5 + l, b.chestTop + 1},
       pal::wood2);
  c.hline(ix(36 + l), ix(43 + l), ix(b.chestTop + 4), pal::wood1);
  c.fillRect(ix(34 + l), ix(b.chestTop - 1), 12, 3, pal::wood3);
  c.hline(ix(35 + l), ix(44 + l), ix(b.chestTop), pal::wood4);
  if (p.bend <= 0.5) backHead(c, {39.5 + l, b.headY});
  if (!p.handsAhead) {
    if (!toolUp(p)) {
      faceArms(c, b, p);
      faceTool(c, p);
    } else {
      faceTool(c, p);
      faceArms(c, b, p);
    }
    hand(c, p.handLeft, pal::skin1);
    hand(c, p.handRight, pal::skin1);
  }
  faceFists(c, p);
  faceBurst(c, p);
  finishFigure(c, p.flinch);
  return c;
}

}  // namespace art::motion
