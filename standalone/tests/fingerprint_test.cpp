/*
 * Checks the SHA-256 implementation against standard vectors, then the tree fingerprint built on
 * it, then the packed tree form. The fingerprint tests fix exact digests for small trees and show
 * that the result depends on each file's path, size and bytes, but not on the order in which files
 * are given. The packed-form test opens a tree from one blob plus an index of path and size pairs.
 * It also checks that a blob or index that does not agree with the other is refused.
 */
#include <gtest/gtest.h>

#include "fingerprint.hpp"
#include "sha256.hpp"

namespace conch {
namespace {

// Each byte becomes two lowercase digits, the high nibble (b >> 4) then the low one (b & 15), so
// 0xe3 gives "e3" and a 32-byte digest gives 64 characters.
std::string hex(const std::array<unsigned char, 32>& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (auto b : d) s += {digits[b >> 4], digits[b & 15]};
  return s;
}

// Both results are unwrapped with value(), so this helper only suits trees the tests expect to be
// accepted.
std::string fp(std::vector<std::pair<std::string, std::string>> files) {
  return fingerprint(Tree::from_contents(std::move(files)).value()).value();
}

// The cases cover the empty message, a one-block message, a two-block message and a million bytes.
// The last one runs the compression loop many times.
TEST(Sha256, StandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
       "nopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [msg, digest] : cases) {
    Sha256 one;
    one.update(msg);
    EXPECT_EQ(hex(one.finish()), digest);
    // Fed in uneven pieces, the digest is the same.
    Sha256 pieces;
    // Pieces of 777 bytes do not line up with the 64-byte SHA-256 block, so updates straddle block
    // boundaries and the last piece is shorter. The empty message gets no update at all and is
    // finished fresh.
    for (std::size_t i = 0; i < msg.size(); i += 777) pieces.update(std::string_view(msg).substr(i, 777));
    EXPECT_EQ(hex(pieces.finish()), digest);
  }
}

TEST(Fingerprint, HashesHeadersAndBytesInPathOrder) {
  // Digests of the exact streams, as `sha256sum` gives them.
  EXPECT_EQ(fp({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // The empty tree's expected digest equals the empty-message vector above, so a tree with no
  // files feeds no bytes to the hash.
  EXPECT_EQ(fp({{"index.html", "abc"}}), "c614a048caf134b7f9dc0e1c3e5c21bd16936071927aa3788bc92885cdb4d16a");
  // An empty file contributes its header with size 0.
  EXPECT_EQ(fp({{"e", ""}}), "f76b4a1fdd32b570fc8687661ef525ecb5e13f0165e74f06ba1289b542cba6fb");
  // Byte order of whole paths: "-" < "." < "/", whatever the folders.
  const auto ordered = "30bd224bf262fb5d4b288b108d175a80118131cfcdcc3a160ece2c688cd090c7";
  // Sorted by raw bytes, the order is "a-b" (0x2d), "a.b" (0x2e), "a/b" (0x2f). A sort that
  // grouped folders first would give a different stream.
  EXPECT_EQ(fp({{"a/b", "3"}, {"a.b", "2"}, {"a-b", "1"}}), ordered);
  // The same three files in another input order must give the same digest.
  EXPECT_EQ(fp({{"a.b", "2"}, {"a-b", "1"}, {"a/b", "3"}}), ordered);
}

TEST(Fingerprint, AnyChangeOfTheTreeChangesIt) {
  const std::vector<std::pair<std::string, std::string>> base = {
      {"index.html", "<html>"}, {"assets/atlas.png", "PNGDATA"}, {"assets/audio/a.mp3", "ID3"}};
  const auto reference = fp(base);
  // Each edit works on its own copy of base, so every comparison is against the untouched
  // reference.
  auto changed = [&](auto edit) {
    auto files = base;
    edit(files);
    return fp(files);
  };
  // Flips the low bit of the fourth byte of "PNGDATA", turning 'D' (0x44) into 'E' (0x45).
  EXPECT_NE(reference, changed([](auto& f) { f[1].second[3] ^= 1; }));                   // one byte
  EXPECT_NE(reference, changed([](auto& f) { f[1].first = "assets/atlas2.png"; }));       // a name
  // Same file name, different folder.
  EXPECT_NE(reference, changed([](auto& f) { f[2].first = "assets/a.mp3"; }));            // a move
  EXPECT_NE(reference, changed([](auto& f) { f.push_back({"empty.txt", ""}); }));         // an empty file
  EXPECT_NE(reference, changed([](auto& f) { f[0].second += "x"; }));                     // a size
  // Moving a byte across the boundary of two files keeps the byte stream but not the sizes.
  EXPECT_NE(fp({{"a", "xy"}, {"b", "z"}}), fp({{"a", "x"}, {"b", "yz"}}));
  // Reversing the input leaves the digest unchanged because the tree orders files by path.
  EXPECT_EQ(reference, changed([](auto& f) { std::reverse(f.begin(), f.end()); }));
}

TEST(Tree, PackedFormRoundTripsAndRejectsDamage) {
  // The sizes 3 + 0 + 2 sum to 5, the blob's length. Files take consecutive slices in index order:
  // "abc", "", then "PN".
  std::vector<std::pair<std::string, std::uint64_t>> index = {{"a/b.txt", 3}, {"c", 0}, {"d.png", 2}};
  std::string blob = "abcPN";
  auto tree = open_packed(blob, pack_index(index));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree.value().find_file("a/b.txt")->data, "abc");
  EXPECT_EQ(tree.value().find_file("c")->data, "");
  EXPECT_EQ(tree.value().find_file("d.png")->data, "PN");
  // The root "" and the folder "a" exist only as prefixes of file paths.
  EXPECT_TRUE(tree.value().is_folder(""));
  EXPECT_TRUE(tree.value().is_folder("a"));
  EXPECT_FALSE(tree.value().is_folder("a/b.txt"));
  EXPECT_EQ(tree.value().find_file("a"), nullptr);

  // A blob one byte longer or shorter than the sum of the sizes is refused.
  EXPECT_FALSE(open_packed(blob + "x", pack_index(index)));
  EXPECT_FALSE(open_packed(blob.substr(1), pack_index(index)));
  auto idx = pack_index(index);
  EXPECT_FALSE(open_packed(blob, idx.substr(0, idx.size() - 1)));
  // The size 5 matches the blob, so only the "../" path can cause the refusal.
  EXPECT_FALSE(open_packed(blob, pack_index({{"../x", 5}})));
  // Here 2 + 3 also equals 5, so the length check passes and the duplicate path alone is at fault.
  EXPECT_FALSE(open_packed(blob, pack_index({{"a", 2}, {"a", 3}})));
  // "a" cannot be both a file and the folder of "a/b".
  EXPECT_FALSE(open_packed(blob, pack_index({{"a", 2}, {"a/b", 3}})));
}

}  // namespace
}  // namespace conch
