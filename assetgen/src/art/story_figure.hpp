// People for the story illustrations: a simple jointed figure (torso, head,
// two-segment arms and legs) posed by angles and painted in flat storybook
// shapes, in colour, as a silhouette, or backlit with a rim of light.
#pragma once
#include "art/story_paint.hpp"

namespace assetgen::story {

enum class Hair { Short, Long, Bun, Pigtails };

struct Outfit {
  Rgb skin = pal::skin;
  Rgb hair = hex(0x2a1f1a);
  Rgb top = pal::teal;
  Rgb bottom = hex(0x3b4a5a);
  Rgb shoes = hex(0x2b211b);
  Rgb accent = pal::gold;  // scarf or collar
  Hair style = Hair::Short;
  bool backpack = false;
  Rgb pack = hex(0x6b5a34);
  bool skirt = false;
  bool child = false;
};

// Angles in radians. Limbs: 0 hangs straight down, positive swings forward
// (toward the way the figure faces). Knees bend the shin backward, elbows
// bend the forearm forward. The torso leans forward for positive values.
struct Limb {
  double swing = 0;
  double bend = 0;
};

struct Pose {
  double torso = 0;
  double head = 0;
  Limb arm_back, arm_front, leg_back, leg_front;
};

struct Figure {
  Outfit look;
  Pose pose;
  double x = 0, y = 0;  // hip, in picture pixels
  double h = 200;       // standing height in pixels
  int facing = 1;       // 1 right, -1 left
};

struct Joints {
  Pt hip, neck, head, hand_back, hand_front, foot_back, foot_front;
  double head_r = 0;
};

// Where the joints land in picture coordinates.
Joints joints(const Figure& f);
// Moves the figure so that its lower foot rests on ground level y at x.
void stand_on(Figure& f, double x, double ground);

void draw(cairo_t* cr, const Figure& f);
void silhouette(cairo_t* cr, const Figure& f, Rgb c, double alpha = 1.0);
// Backlit: a rim of light offset toward the light, then the figure, darkened.
void backlit(cairo_t* cr, const Figure& f, Rgb rim, double dx, double dy, double darken);

// Common poses.
Pose walking(double phase);  // phase 0..1 through one stride
Pose standing();

}  // namespace assetgen::story
