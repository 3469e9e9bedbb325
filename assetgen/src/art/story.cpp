/*
 * Paints the prologue and ending pictures with cairo at one fixed size, each scene with its own
 * seed, then adds grain and encodes it as WebP. The subjects function replays a scene's painting
 * onto a throwaway surface while a noting_subjects collects extents into a list. The registered
 * "story" generator renders the scenes on two threads, writes each file, and places the surfaces
 * at a quarter scale on a review sheet. Each surface is destroyed once it is composited or once a
 * failure is found.
 */
#include "art/story.hpp"

#include <exception>
#include <fstream>
#include <thread>
#include <stdexcept>

#include "common/registry.hpp"

namespace assetgen::story {

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"assets/prologue/storm.webp", paint_storm, 0x5702u},
      {"assets/prologue/shore.webp", paint_shore, 0x5403u},
      {"assets/prologue/beacon.webp", paint_beacon, 0xbeacu},
      {"assets/ending/rescue.webp", paint_rescue, 0x2e5cu},
      {"assets/ending/voyage.webp", paint_voyage, 0x7a9eu},
      {"assets/ending/home.webp", paint_home, 0x4013u},
      {"assets/ending/everyday.webp", paint_everyday, 0xe7d4u},
  };
  return all;
}

// When keep is non-null the caller receives the painted surface and must destroy it; otherwise it
// is freed here. A cairo error raised while painting is checked before grain and encoding, and it
// throws with the scene's file name.
std::vector<std::uint8_t> render(const Scene& scene, cairo_surface_t** keep) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(s);
  Rng rng(scene.seed);
  scene.paint(cr, rng);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error(scene.file + ": " + cairo_status_to_string(status));
  }
  // The grain uses its own generator, seeded from the scene seed, so it does not consume or shift
  // the values the painting drew.
  Rng noise(scene.seed ^ 0x9e3779b9u);
  grain(s, noise, 5.0);
  auto bytes = encode_webp(s, 86.0f);
  if (keep) *keep = s;
  else cairo_surface_destroy(s);
  return bytes;
}

std::vector<Extent> subjects(const Scene& scene) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(s);
  Rng rng(scene.seed);
  std::vector<Extent> out;
  {
    // The note exists only while the scene paints, so only that pass is recorded.
    noting_subjects note(&out);
    scene.paint(cr, rng);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return out;
}

namespace {

void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Writes the pictures, and for review all seven at a quarter of their size
// on one sheet. The scenes are independent, so two paint at a time.
void run(const Paths& paths) {
  const auto& all = scenes();
  const int cols = 2, tw = kWidth / 4, th = kHeight / 4, gap = 12;
  // Rounds up: seven scenes in two columns need four rows, leaving the last cell empty.
  int rows = static_cast<int>((all.size() + cols - 1) / cols);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, gap + cols * (tw + gap),
                                                      gap + rows * (th + gap));
  cairo_t* sc = cairo_create(sheet);
  set(sc, pal::deep);
  cairo_paint(sc);
  std::vector<cairo_surface_t*> pictures(all.size(), nullptr);
  std::vector<std::exception_ptr> failures(all.size());
  // Thread 0 takes the even scenes and the second thread the odd ones. Each writes only its own
  // slots of pictures and failures, so the vectors need no lock.
  auto work = [&](std::size_t first) {
    for (std::size_t i = first; i < all.size(); i += 2) {
      try {
        write(paths.out / all[i].file, render(all[i], &pictures[i]));
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::thread second(work, 1);
  work(0);
  second.join();
  // This runs after the join. The first failed scene in index order is rethrown, after every
  // surviving surface and the sheet are freed.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (failures[i]) {
      for (auto* p : pictures) if (p) cairo_surface_destroy(p);
      cairo_destroy(sc);
      cairo_surface_destroy(sheet);
      std::rethrow_exception(failures[i]);
    }
    cairo_save(sc);
    // Scene i sits in column i % 2, row i / 2; scene 3 lands at (12 + 172 * ... ) only in relative
    // terms: one cell right and one cell down from the first.
    cairo_translate(sc, gap + (i % cols) * (tw + gap), gap + (i / cols) * (th + gap));
    cairo_scale(sc, 0.25, 0.25);
    cairo_set_source_surface(sc, pictures[i], 0, 0);
    cairo_paint(sc);
    cairo_restore(sc);
    // Each picture surface is released once it has been composited onto the sheet.
    cairo_surface_destroy(pictures[i]);
  }
  cairo_destroy(sc);
  std::filesystem::create_directories(paths.review);
  cairo_surface_write_to_png(sheet, (paths.review / "story.png").c_str());
  cairo_surface_destroy(sheet);
}

Register story_generator("story", run);

}  // namespace
}  // namespace assetgen::story
