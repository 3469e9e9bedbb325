// The hero's motion frames: a small jointed figure painted pixel by pixel in
// three views. Side poses are joint angles (the figure faces right); front
// and back poses place the hands and feet directly, since their movement
// runs toward or away from the viewer.
#pragma once
#include "art/kit.hpp"

namespace art::motion {

constexpr int kFrameW = 80, kFrameH = 64;
constexpr int kAnchorX = 40, kAnchorY = 60;  // the foot point

enum class Tool { none, axe, pick, spear, item };

struct Limb {
  double swing = 0;  // 0 hangs down, + swings forward
  double bend = 0;   // knee: shin backward; elbow: forearm forward
};

struct SidePose {
  double torso = 0;  // lean, + forward
  double head = 0;   // nod, + down
  Limb armBack, armFront, legBack, legFront;
  double lift = 0;     // whole body up (a running stride leaves the ground)
  double lying = 0;    // 0 upright, 1 flat on the ground (rotated about the feet)
  Tool tool = Tool::none;
  double toolAngle = 0;  // direction of the tool from the front hand, radians, 0 = right, y down
  bool blink = false;
  bool flinch = false;   // the red flash of being hit
  bool burst = false;    // an impact at the front hand (or the tool's head)
  bool fists = false;    // hands clenched for a fight
};

struct Pt {
  double x = 0, y = 0;
};

// Front and back views. Positions are in frame pixels; "left" and "right"
// mean the screen's left and right.
struct FacePose {
  double bob = 0;       // body down
  double crouch = 0;    // knees bent: hips lower, feet apart
  double bend = 0;      // 0 upright, 1 bent double toward the way he faces
  double lean = 0;      // torso sideways, + right
  double liftLeft = 0, liftRight = 0;  // a foot off the ground
  Pt handLeft{33, 46}, handRight{47, 46};
  bool handsAhead = false;  // hands held out toward the way the hero faces
  Tool tool = Tool::none;
  double toolAngle = 0;     // from the tool hand, radians, 0 = right, y down
  bool toolInRight = true;  // which hand holds it
  double toolLength = 1;    // foreshortening when it points at the viewer
  bool blink = false;
  bool flinch = false;      // the red flash of being hit
  bool burst = false;       // an impact at the tool's head, or past the right fist
  Pt burstAt{0, 0};         // where, from the right fist, a bare-handed blow lands
  bool fists = false;       // hands clenched: the left one guards, the right one is thrown
  int fistSize = 3;
};

Canvas drawSide(const SidePose& p);
Canvas drawFront(const FacePose& p);
Canvas drawBack(const FacePose& p);

}  // namespace art::motion
