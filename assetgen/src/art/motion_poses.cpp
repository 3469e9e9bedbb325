// The poses of every hero animation, frame by frame, in the three views.
#include <cmath>
#include <stdexcept>

#include "art/motion.hpp"
#include "art/motion_draw.hpp"

namespace art::motion {
namespace {

constexpr double kTau = 2 * M_PI;

// ---------------------------------------------------------------- side view

SidePose stride(double phase, double reach, double knee, double lean, double armSwing, double elbow) {
  double s = std::sin(phase * kTau), c = std::cos(phase * kTau);
  SidePose p;
  p.torso = lean;
  // A leg bends its knee while it swings forward, straight while it carries.
  p.legFront = {reach * s, 0.1 + knee * std::max(0.0, c)};
  p.legBack = {-reach * s, 0.1 + knee * std::max(0.0, -c)};
  p.armFront = {-armSwing * s, elbow};
  p.armBack = {armSwing * s, elbow};
  return p;
}

SidePose standingSide() {
  SidePose p;
  p.legFront = {0.08, 0.05};
  p.legBack = {-0.08, 0.05};
  p.armFront = {0.1, 0.15};
  p.armBack = {-0.1, 0.15};
  return p;
}

// Two hands on a long handle: both arms follow one swing.
SidePose swing(Tool t, double arm, double elbow, double torso, double toolAngle) {
  SidePose p = standingSide();
  p.legFront = {0.3, 0.1};
  p.legBack = {-0.3, 0.05};
  p.torso = torso;
  p.armFront = {arm, elbow};
  p.armBack = {arm - 0.2, elbow + 0.2};
  p.tool = t;
  p.toolAngle = toolAngle;
  return p;
}

SidePose side(const std::string& mode, int i) {
  if (mode == "walk") return stride(i / 6.0, 0.45, 0.7, 0.05, 0.45, 0.25);
  if (mode == "run") {
    SidePose p = stride(i / 6.0, 0.8, 1.5, 0.3, 0.9, 1.3);
    if (i % 3 == 1) p.lift = 2;  // both feet off the ground mid-stride
    return p;
  }
  if (mode == "chop") {
    // From the hip, up over the shoulder, down into the trunk ahead.
    const double arm[6] = {0.4, 1.9, 2.9, 1.8, 1.25, 0.7}, elbow[6] = {0.4, 0.6, 0.3, 0.1, 0.0, 0.3};
    const double torso[6] = {0.05, -0.05, -0.18, 0.15, 0.3, 0.12};
    const double angle[6] = {-1.1, -2.1, -2.7, -0.7, 0.05, -0.6};
    return swing(Tool::axe, arm[i], elbow[i], torso[i], angle[i]);
  }
  if (mode == "mine") {
    // The pick swung up until it stands over the head, the back arched,
    // then driven down into the rock by the feet, the body bent after it.
    const double arm[6] = {0.45, 2.2, 3.15, 1.9, 0.75, 0.6}, elbow[6] = {0.5, 0.5, 0.15, 0.0, -0.1, 0.3};
    const double torso[6] = {0.1, -0.12, -0.25, 0.25, 0.7, 0.3};
    const double angle[6] = {-0.9, -2.4, -2.0, -0.9, 1.35, 0.3};
    SidePose p = swing(Tool::pick, arm[i], elbow[i], torso[i], angle[i]);
    if (i == 4) {
      p.legFront = {0.55, 0.6};  // knees give with the blow
      p.legBack = {-0.35, 0.3};
      p.head = 0.3;
      p.burst = true;
    }
    return p;
  }
  if (mode == "attack") {
    // Draw the spear back, then thrust it out level with a lunge.
    const double front[6] = {0.6, -0.1, -0.55, 1.2, 1.5, 0.8}, fBend[6] = {0.8, 1.3, 1.6, 0.25, 0.0, 0.6};
    const double torso[6] = {0.05, -0.1, -0.22, 0.25, 0.35, 0.1};
    const double lunge[6] = {0.25, 0.2, 0.15, 0.5, 0.65, 0.35};
    SidePose p = standingSide();
    p.torso = torso[i];
    p.armFront = {front[i], fBend[i]};
    p.armBack = {front[i] - 0.3, fBend[i] + 0.3};
    p.legFront = {lunge[i], 0.15};
    p.legBack = {-0.35, 0.05};
    p.tool = Tool::spear;
    p.toolAngle = -0.08;
    return p;
  }
  if (mode == "pickup") {
    // Bent double with the knees deep, the near hand flat on the ground,
    // then up again with the find held before the chest.
    SidePose p = standingSide();
    const double torso[4] = {0.6, 1.3, 1.25, 0.25};
    p.torso = torso[i];
    p.head = i == 3 ? 0 : -0.45;  // eyes on the ground ahead
    if (i == 1 || i == 2) {
      p.legFront = {1.2, 1.9};
      p.legBack = {0.3, 1.7};
      p.armFront = {0.15, 0.0};
      p.armBack = {-0.05, 0.1};
    } else if (i == 0) {
      p.legFront = {0.5, 0.8};
      p.legBack = {0.05, 0.6};
      p.armFront = {0.4, 0.1};
    } else {
      p.legFront = {0.2, 0.25};
      p.legBack = {-0.05, 0.2};
      p.armFront = {1.0, 1.7};
    }
    if (i >= 2) p.tool = Tool::item;
    return p;
  }
  if (mode == "punch") {
    // Fists up, the right one cocked back by the ear, then thrown straight
    // out at shoulder height with the weight lunging after it, the other
    // fist kept at the chin.
    SidePose p = standingSide();
    const double front[4] = {0.9, -0.5, 1.57, 1.1}, fBend[4] = {1.9, 2.6, 0.0, 1.3};
    const double torso[4] = {0.05, -0.12, 0.4, 0.15};
    p.torso = torso[i];
    p.armFront = {front[i], fBend[i]};
    p.armBack = i == 2 ? Limb{-0.4, 2.4} : Limb{0.9, 2.2};
    p.legFront = {i == 2 ? 0.85 : 0.35, i == 2 ? 0.35 : 0.15};
    p.legBack = {i == 2 ? -0.6 : -0.35, 0.05};
    p.fists = true;
    p.burst = i == 2;
    return p;
  }
  if (mode == "idle") {
    SidePose p = standingSide();
    p.blink = i == 1;
    return p;
  }
  if (mode == "hurt") {
    // Knocked back: the body and head thrown backward, the arms flung
    // forward and open, one foot stepping back to catch the weight; then
    // doubled over, a hand to the body.
    SidePose p = standingSide();
    p.torso = i == 0 ? -0.45 : 0.3;
    p.head = i == 0 ? -0.45 : 0.35;
    p.armFront = i == 0 ? Limb{1.3, -0.3} : Limb{0.5, 1.6};
    p.armBack = i == 0 ? Limb{1.0, -0.1} : Limb{-0.3, 0.4};
    p.legFront = i == 0 ? Limb{0.35, 0.1} : Limb{0.25, 0.4};
    p.legBack = i == 0 ? Limb{-0.55, 0.35} : Limb{-0.2, 0.3};
    p.flinch = i == 0;
    return p;
  }
  if (mode == "death") {
    SidePose p = standingSide();
    if (i == 0) {
      // Knees give way and the body tips backward.
      p.torso = -0.35;
      p.head = -0.2;
      p.legFront = {0.7, 1.5};
      p.legBack = {0.3, 1.3};
      p.armFront = {1.5, 0.3};
      p.armBack = {1.2, 0.4};
      p.lying = 0.35;
    } else {
      p.head = 0.15;
      p.armFront = {0.6, 0.5};
      p.armBack = {-0.3, 0.2};
      p.legFront = {0.25, 0.35};
      p.lying = 1;
    }
    return p;
  }
  throw std::runtime_error("no side pose for " + mode);
}

// ---------------------------------------------------------------- front and back

FacePose stepping(int i, double lift, double swingY, double bob, bool running) {
  double s = std::sin(i / 6.0 * kTau), c = std::cos(i / 6.0 * kTau);
  FacePose p;
  p.liftLeft = lift * std::max(0.0, s);
  p.liftRight = lift * std::max(0.0, -s);
  p.bob = (running ? 1 : 0) - bob * std::abs(s);
  // The arms swing a quarter cycle ahead of the legs, so no two frames match.
  if (running) {
    // Bent arms pumping against the legs.
    p.handLeft = {34, 42 - swingY * c};
    p.handRight = {46, 42 + swingY * c};
    p.crouch = 1;
    if (i % 3 == 1) {
      // Mid-stride both feet leave the ground, as in the side view.
      p.bob -= 2;
      p.liftLeft += 2;
      p.liftRight += 2;
    }
  } else {
    p.handLeft = {33, 46 - swingY * std::max(0.0, c)};
    p.handRight = {47, 46 - swingY * std::max(0.0, -c)};
  }
  p.handLeft.y += p.bob;
  p.handRight.y += p.bob;
  return p;
}

// Both hands together at (x, y) on a tool.
FacePose grip(Tool t, double x, double y, double angle, double len, bool ahead) {
  FacePose p;
  p.handLeft = {x - 1, y};
  p.handRight = {x + 1, y};
  p.tool = t;
  p.toolAngle = angle;
  p.toolLength = len;
  p.handsAhead = ahead;
  return p;
}

FacePose face(const std::string& mode, int i) {
  if (mode == "walk") return stepping(i, 2, 2, 1, false);
  if (mode == "run") return stepping(i, 4, 3, 1, true);
  if (mode == "chop") {
    const double x[6] = {46, 47, 41, 40, 40, 45}, y[6] = {47, 36, 24, 38, 50, 46};
    const double angle[6] = {-1.6, -2.3, -1.57, 1.57, 1.57, -1.2}, len[6] = {1, 1, 0.8, 0.5, 0.8, 1};
    return grip(Tool::axe, x[i], y[i], angle[i], len[i], i == 3 || i == 4);
  }
  if (mode == "mine") {
    // Raised high over the head, then brought down toward the viewer until
    // the head of the pick bites the ground before the feet.
    const double x[6] = {46, 47, 40, 40, 40, 45}, y[6] = {46, 30, 16, 34, 50, 46};
    const double angle[6] = {-1.4, -2.2, -1.57, 1.57, 1.57, -1.0}, len[6] = {1, 1, 1, 0.5, 0.8, 1};
    FacePose p = grip(Tool::pick, x[i], y[i], angle[i], len[i], i == 3 || i == 4);
    if (i == 4) {
      p.crouch = 2;
      p.bend = 0.45;
      p.burst = true;
    }
    return p;
  }
  if (mode == "attack") {
    const double x[6] = {45, 46, 46, 42, 40, 45}, y[6] = {44, 39, 36, 47, 51, 45};
    const double angle[6] = {-1.2, -1.4, -1.5, 1.45, 1.55, -1.0}, len[6] = {1, 0.8, 0.6, 0.6, 0.8, 1};
    return grip(Tool::spear, x[i], y[i], angle[i], len[i], i == 3 || i == 4);
  }
  if (mode == "pickup") {
    // Bent right over toward the viewer, both hands on the ground before
    // the feet; then up with the find held in both hands.
    FacePose p;
    const double crouch[4] = {3, 7, 7, 1}, bend[4] = {0.5, 1, 1, 0.1};
    p.crouch = crouch[i];
    p.bend = bend[i];
    if (i == 0) {
      p.handLeft = {35, 53};
      p.handRight = {45, 53};
    } else if (i < 3) {
      p.handLeft = {37, 61};  // flat on the ground just before the boots
      p.handRight = {43, 61};
      p.handsAhead = true;
    } else {
      p.handLeft = {38, 43};
      p.handRight = {42, 43};
    }
    if (i >= 2) {
      p.tool = Tool::item;
      p.toolInRight = true;
    }
    return p;
  }
  if (mode == "punch") {
    // Seen from the front the blow comes at the viewer: fists up, the
    // right one drawn back to the shoulder, then driven forward and down
    // past the right hip, large with nearness, the shoulder twisted into it
    // and the left fist guarding the chin.
    FacePose p;
    const double rx[4] = {45, 48, 49, 45}, ry[4] = {40, 36, 45, 41};
    const double lean[4] = {0, 1, -1, 0};
    const int size[4] = {3, 3, 5, 3};
    p.handLeft = {36, i == 2 ? 38.0 : 40.0};
    p.handRight = {rx[i], ry[i]};
    p.lean = lean[i];
    p.crouch = i == 2 ? 1 : 0;
    p.fists = true;
    p.fistSize = size[i];
    p.burst = i == 2;
    p.burstAt = {4, 6};
    return p;
  }
  if (mode == "idle") {
    FacePose p;
    p.blink = i == 1;
    return p;
  }
  if (mode == "hurt") {
    // Knocked back: the body rocked up and to one side, both arms flung
    // wide above the shoulders; then hunched, hands to the belly.
    FacePose p;
    p.bob = i == 0 ? -1 : 1;
    p.lean = i == 0 ? -2 : 0;
    p.handLeft = i == 0 ? Pt{28, 37} : Pt{37, 46};
    p.handRight = i == 0 ? Pt{50, 35} : Pt{43, 46};
    p.crouch = i == 0 ? 0 : 1;
    p.flinch = i == 0;
    return p;
  }
  if (mode == "death") {
    // Sinking to the knees; the last frame lies flat (drawn from the side).
    FacePose p;
    p.crouch = 6;
    p.lean = 2;
    p.handLeft = {34, 56};
    p.handRight = {47, 56};
    return p;
  }
  throw std::runtime_error("no front pose for " + mode);
}

// The punch seen from behind goes away from the viewer, up the screen:
// the right fist cocked low by the hip, then driven up past the shoulder
// beside the head, the left fist guarding before the face (hidden).
FacePose punchFromBehind(int i) {
  FacePose p;
  const double rx[4] = {46, 45, 49, 46}, ry[4] = {42, 45, 27, 40};
  const double lean[4] = {0, -1, 1.5, 0};
  p.handLeft = {35, 41};
  p.handRight = {rx[i], ry[i]};
  p.lean = lean[i];
  p.crouch = i == 2 ? 1 : 0;
  p.fists = true;
  p.fistSize = 3;
  p.burst = i == 2;
  p.burstAt = {1, -5};
  return p;
}

// Seen from behind: left and right swap, and whatever points ahead points
// away from the viewer, up the screen.
FacePose behind(FacePose p) {
  std::swap(p.handLeft, p.handRight);
  p.handLeft.x = 80 - p.handLeft.x;
  p.handRight.x = 80 - p.handRight.x;
  std::swap(p.liftLeft, p.liftRight);
  p.lean = -p.lean;
  p.toolInRight = !p.toolInRight;
  p.toolAngle = M_PI - p.toolAngle;
  if (p.handsAhead && p.bend > 0.5) {
    // Reaching down ahead while bent over: the hands stay hidden by the body.
  } else if (p.handsAhead) {
    // The hands are hidden by the body; the tool shows beside the head.
    double side = p.toolInRight ? 7 : -7;
    p.toolAngle = -p.toolAngle;
    p.toolLength = std::max(p.toolLength, 1.1);
    p.handLeft = {p.handLeft.x + side, std::min(p.handLeft.y, 42.0)};
    p.handRight = {p.handRight.x + side, std::min(p.handRight.y, 42.0)};
  }
  p.blink = false;
  return p;
}

}  // namespace

Canvas frame(const std::string& dir, const std::string& mode, int index) {
  if (index < 0 || index >= frameCount(mode)) throw std::runtime_error("no frame " + mode);
  bool lying = mode == "death" && index == 1;
  if (dir == "side" || lying) {
    Canvas c = drawSide(side(mode, index));
    // Fallen from the back view, the hero lies the other way round.
    return dir == "back" ? mirrored(c) : c;
  }
  if (dir == "front") return drawFront(face(mode, index));
  if (dir == "back") return drawBack(mode == "punch" ? punchFromBehind(index) : behind(face(mode, index)));
  throw std::runtime_error("no direction " + dir);
}

}  // namespace art::motion
