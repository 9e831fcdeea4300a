// The four embedded sounds: RIFF structure, format, length and loudness, and
// the lookup by name.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/Resources.h"

namespace {

struct SoundCase {
  const char* name;
  int rate;
  int bits;
  int samples;
  int riffImage;      // bytes of the RIFF image
  int trailingZeros;  // zero bytes after it
  double peak;        // of full scale
  double soundEnd;    // seconds after which all is silent
};

// The RIFF image adds up from its chunks. For DOWN, 12 bytes of header, 24 of format chunk, 8 of
// data header, 543 of samples and 1 of padding make 588, and the remaining 82 of the 670 follow
// the data.
const SoundCase kSounds[] = {
    {"DOWN", 11025, 8, 543, 670, 2, 0.71, 0.034},
    {"DOWN2", 11025, 8, 339, 466, 2, 0.62, 0.021},
    {"SLIDE", 44100, 16, 17369, 34864, 0, 0.98, 0.394},
    {"GONG", 8000, 8, 24026, 24152, 0, 0.57, 2.95},
};

// Little-endian, and the caller makes sure that four bytes are there. The casts to unsigned keep
// bytes from 128 up from turning negative, and the top byte is widened before its shift so that it
// cannot run into an int's sign bit.
std::uint32_t U32(const QByteArray& b, int at) {
  return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
int U16(const QByteArray& b, int at) { return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8; }

struct Wave {
  std::vector<std::string> chunks;  // ids in file order, after "WAVE"
  int formatTag = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
  // Starts at -1, as does padByte, to tell an absent value from a zero that was read.
  int dataSize = -1;
  int padByte = -1;             // the byte after odd-length data
  std::vector<double> samples;  // -1..1
  int riffImage = 0;
  QByteArray after;  // bytes after the RIFF image
};

// Walks the chunks; a malformed file fails the calling test.
void Parse(const QByteArray& bytes, Wave& w) {
  ASSERT_GE(bytes.size(), 12);
  ASSERT_EQ(bytes.left(4), "RIFF");
  ASSERT_EQ(bytes.mid(8, 4), "WAVE");
  // The size field leaves out the tag and itself, 8 bytes together: DOWN stores 662 for an image
  // of 670.
  w.riffImage = static_cast<int>(U32(bytes, 4)) + 8;
  ASSERT_LE(w.riffImage, bytes.size());
  w.after = bytes.mid(w.riffImage);
  int at = 12;
  // Fewer than 8 bytes cannot hold a chunk header; such a remainder ends the loop and fails the
  // check after it.
  while (at + 8 <= w.riffImage) {
    const std::string id = bytes.mid(at, 4).toStdString();
    const int size = static_cast<int>(U32(bytes, at + 4));
    ASSERT_LE(at + 8 + size, w.riffImage) << id;
    w.chunks.push_back(id);
    const int body = at + 8;
    if (id == "fmt ") {
      ASSERT_EQ(size, 16);
      w.formatTag = U16(bytes, body);
      w.channels = U16(bytes, body + 2);
      w.rate = static_cast<int>(U32(bytes, body + 4));
      w.byteRate = static_cast<int>(U32(bytes, body + 8));
      w.blockAlign = U16(bytes, body + 12);
      w.bits = U16(bytes, body + 14);
    } else if (id == "data") {
      w.dataSize = size;
      if (size % 2) w.padByte = std::uint8_t(bytes[body + size]);
      // The step comes from w.bits, so the format chunk has to precede the data. Samples of 8 bits
      // are unsigned around 128, so 128 gives 0 and 0 gives -1; those of 16 bits are signed.
      for (int i = 0; i + w.bits / 8 <= size; i += w.bits / 8) {
        if (w.bits == 8)
          w.samples.push_back((std::uint8_t(bytes[body + i]) - 128) / 128.0);
        else
          w.samples.push_back(std::int16_t(U16(bytes, body + i)) / 32768.0);
      }
    } else if (id == "LIST") {
      EXPECT_EQ(bytes.mid(body, 4), "INFO");
    }
    // Chunks start at even offsets, so an odd size is followed by a padding byte. DOWN's data
    // begins at 44 and holds 543 bytes, which puts the next chunk at 588.
    at = body + size + size % 2;
  }
  EXPECT_EQ(at, w.riffImage) << "chunks do not fill the RIFF image";
}

QByteArray Bytes(const QString& name) {
  return QByteArrayView(quarnell::WaveResource(name)).toByteArray();
}

// ASSERT macros need a function returning void, hence the separate Parse. After a failure there,
// the Wave comes back only partly filled.
Wave Load(const char* name) {
  Wave w;
  Parse(Bytes(name), w);
  return w;
}

// Takes from up to but not including to, cut off at the last sample. An empty range gives 0, the
// same as silence.
double Peak(const std::vector<double>& s, size_t from, size_t to) {
  double peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Rounds down: 0.034 s at 11025 Hz is 374.85, so sample 374.
size_t At(double seconds, int rate) { return static_cast<size_t>(seconds * rate); }

TEST(Sounds, AreMonoPcmRiffImagesInChunkOrder) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const Wave w = Load(c.name);
    ASSERT_GE(w.chunks.size(), 2u);
    EXPECT_EQ(w.chunks[0], "fmt ");
    EXPECT_EQ(w.chunks[1], "data");
    if (w.chunks.size() > 2) {
      EXPECT_EQ(w.chunks[2], "LIST");
    }
    EXPECT_LE(w.chunks.size(), 3u);
    EXPECT_EQ(w.formatTag, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, c.rate);
    EXPECT_EQ(w.bits, c.bits);
    EXPECT_EQ(w.blockAlign, c.bits / 8);
    EXPECT_EQ(w.byteRate, c.rate * c.bits / 8);
    EXPECT_EQ(w.dataSize, c.samples * c.bits / 8);
    EXPECT_EQ(static_cast<int>(w.samples.size()), c.samples);
    if (w.dataSize % 2) {
      EXPECT_EQ(w.padByte, 0);
    }
    EXPECT_EQ(w.riffImage, c.riffImage);
    EXPECT_EQ(w.after, QByteArray(c.trailingZeros, '\0'));
  }
}

TEST(Sounds, ReachTheirPeakAndEndInSilence) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.name);
    const Wave w = Load(c.name);
    // The tolerance is one step of the sample format, about 0.008 for 8 bits but 0.00003 for 16,
    // so SLIDE is held far more tightly.
    const double step = c.bits == 8 ? 1 / 128.0 : 1 / 32768.0;
    EXPECT_NEAR(Peak(w.samples, 0, w.samples.size()), c.peak, step);
    // Exact comparison works because a silent sample decodes to exactly 0.0 in both formats.
    EXPECT_EQ(Peak(w.samples, At(c.soundEnd, c.rate), w.samples.size()), 0.0);
    // Still sounding shortly before the end.
    EXPECT_GT(Peak(w.samples, At(c.soundEnd * 0.8, c.rate), At(c.soundEnd, c.rate)), 0.0);
  }
}

// A click starts at its loudest and dies away.
TEST(Sounds, ClicksAreSharp) {
  for (const char* name : {"DOWN", "DOWN2"}) {
    SCOPED_TRACE(name);
    const Wave w = Load(name);
    const double peak = Peak(w.samples, 0, w.samples.size());
    // Both peaks come from the same samples, so they are equal exactly when the loudest one lies
    // in the first 4 ms.
    EXPECT_EQ(Peak(w.samples, 0, At(0.004, w.rate)), peak);
    EXPECT_LT(Peak(w.samples, At(0.012, w.rate), w.samples.size()), peak / 3);
  }
}

TEST(Sounds, ClicksDifferInTimbre) {
  const Wave a = Load("DOWN"), b = Load("DOWN2");
  const size_t n = std::min(a.samples.size(), b.samples.size());
  double diff = 0;
  for (size_t i = 0; i < n; ++i) diff = std::max(diff, std::abs(a.samples[i] - b.samples[i]));
  EXPECT_GT(diff, 0.2);
}

TEST(Sounds, SlideIsQuietThenBurstsTwiceThenFades) {
  const Wave w = Load("SLIDE");
  const auto peak = [&](double from, double to) {
    return Peak(w.samples, At(from, w.rate), At(to, w.rate));
  };
  EXPECT_LT(peak(0, 0.037), 0.05);
  // Two bursts with a gap between them: the gap must stay below 70 percent of the weaker burst, so
  // one long swell would fail.
  const double first = peak(0.12, 0.18), dip = peak(0.18, 0.21), second = peak(0.21, 0.27);
  EXPECT_GT(first, 0.6);
  EXPECT_GT(second, 0.6);
  EXPECT_LT(dip, std::min(first, second) * 0.7);
  EXPECT_LT(peak(0.35, 0.394), second * 0.3);
}

TEST(Sounds, GongRingsOutSlowly) {
  const Wave w = Load("GONG");
  const auto peak = [&](double from, double to) {
    return Peak(w.samples, At(from, w.rate), At(to, w.rate));
  };
  EXPECT_GT(peak(1.0, 1.2), 0.1);
  EXPECT_GT(peak(0, 0.5), peak(1.0, 1.5));
  EXPECT_GT(peak(1.0, 1.5), peak(2.0, 2.5));
  // The last window stops at 2.9 s, before the 2.95 s from which the table expects silence.
  EXPECT_GT(peak(2.0, 2.5), peak(2.6, 2.9));
}

TEST(Sounds, LookupIgnoresCaseAndNeedsTheWholeName) {
  for (const char* name : {"DOWN", "DOWN2", "SLIDE", "GONG"}) {
    // Reads the resource directly, as a reference that does not depend on the lookup under test.
    QFile file(QString(":/sounds/") + name + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    const QString upper(name);
    for (const QString& asked : {upper, upper.toLower(), upper.left(1) + upper.mid(1).toLower()})
      EXPECT_EQ(Bytes(asked), bytes) << asked.toStdString();
  }
  // One name is the beginning of the other, so a lookup by prefix could confuse them.
  EXPECT_NE(Bytes("down"), Bytes("down2"));
  for (const char* missing : {"", "dow", "down3", "down.wav", "beep"})
    EXPECT_TRUE(Bytes(missing).isEmpty()) << missing;
}

}  // namespace
