// output/mhtml/Base64LineStream.h - bytes in any pieces to Base64 lines of a fixed width, each ended by CR.
//
// The archive's bodies are Base64 text cut into lines of 76 characters. An
// image is read and encoded block by block, so the encoder keeps the bytes of
// an unfinished group of three and the characters of an unfinished line
// between the pieces: the lines come out exactly as if the whole body had
// been encoded at once and then cut.
//
//   Base64LineStream lines(76);
//   std::string out;
//   lines.Add(block, n, out);      // appends the finished lines to out
//   lines.Finish(out);             // the rest: the last group, the last line
//
// Each group of three bytes is encoded with CBase64. Memory: one piece's
// encoding at a time. Not copyable (it holds the encoder's buffers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/store/Base64.h"

class Base64LineStream {
 public:
  /// Lines of `width` characters; a width of 0 gives one line of everything.
  explicit Base64LineStream(std::size_t width) : width_(width) {}
  Base64LineStream(const Base64LineStream&) = delete;
  Base64LineStream& operator=(const Base64LineStream&) = delete;

  /// Encodes the bytes (after any held back) and appends every finished line,
  /// with its CR, to `out`. Up to two bytes of an unfinished group are held
  /// back for the next call.
  void Add(const std::uint8_t* bytes, std::size_t count, std::string& out);
  void Add(std::string_view bytes, std::string& out) {
    Add(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
  }

  /// Encodes the held-back bytes ("=" filling the last group) and ends the
  /// last line with CR when it has any character. Nothing when no byte was
  /// ever added. The stream can then take a new body.
  void Finish(std::string& out);

 private:
  void Emit(const char* text, std::size_t count, std::string& out);

  std::size_t width_;
  std::size_t column_ = 0;     // characters in the unfinished line
  std::uint8_t held_[3] = {};  // bytes of an unfinished group
  std::size_t heldCount_ = 0;
  std::string staging_;        // held bytes joined to the next piece
  CBase64 encoder_;
};
