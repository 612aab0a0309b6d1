// FlicReason: every reason our FLIC reader gives comes in both languages, a
// chunk's fault with its chunk and frame in each half.
#include "image/flic_reason.h"

#include <gtest/gtest.h>

#include <string>

namespace orlanvex {
namespace {

TEST(FlicReason, EveryReasonSaysItInBothLanguages) {
  const struct {
    // Numbers appear in the text just as they are passed, with no shift to or from a zero-based
    // count: InvalidFrameChunkSize(10, 1) reads "size 10 of frame 1".
    FlicReason reason;
    // English half, " | ", Czech half. Long texts are split into adjacent literals, so the space
    // at a split belongs to the expected text.
    std::string text;
  } cases[] = {
      {FlicHeaderCutShort(),
       "Premature end of data in the file header | Předčasný konec dat v hlavičce souboru"},
      {NotAFlicFile(),
       "Not a FLIC file (no FLIC type at its start) | Není to soubor FLIC (na začátku nemá typ "
       "FLIC)"},
      {UnsupportedFlicDepth(16), "Unsupported colour depth 16 | Nepodporovaná barevná hloubka 16"},
      {InvalidFlicPictureSize(0, 30), "Invalid picture size 0x30 | Neplatná velikost obrázku 0x30"},
      {FlicFrameTooLarge(), "FLIC frame too large | Snímek FLIC je příliš velký"},
      {NoFlicFrames(), "No frames | Soubor nemá žádné snímky"},
      {InvalidChunkSizeAt(0, 128),
       "Invalid chunk size 0 at offset 128 | Neplatná velikost bloku 0 na pozici 128"},
      {FlicEndAfterOffset(128),
       "Premature end of data after offset 128 | Předčasný konec dat za pozicí 128"},
      {FlicFrameCutShort(2), "Premature end of data in frame 2 | Předčasný konec dat ve snímku 2"},
      {InvalidFrameChunkSize(10, 1),
       "Invalid chunk size 10 of frame 1 | Neplatná velikost bloku 10 u snímku 1"},
      {InvalidSubChunkSize(74, 4),
       "Invalid chunk size 74 in frame 4 | Neplatná velikost bloku 74 ve snímku 4"},
      {BytesNoChunkAfterFrame(1328, 5, 1338),
       "Bytes at offset 1328 after frame 5 are no chunk, and a frame chunk follows at offset "
       "1338 | Bajty na pozici 1328 za snímkem 5 nejsou blok, a přesto na pozici 1338 "
       "následuje blok snímku"},
      {HeaderSizeEndsBeforeFrame(900, 9, 900),
       "The header's size ends the file at offset 900 after frame 9, and a frame chunk follows "
       "at offset 900 | Velikost z hlavičky končí soubor na pozici 900 za snímkem 9, a přesto "
       "na pozici 900 následuje blok snímku"},
      {InFlicFrame(InFlicChunk(LineOutsidePicture(8), "DELTA_FLC"), 2),
       "Line 8 outside the picture in DELTA_FLC chunk in frame 2 | Řádek 8 mimo obrázek v "
       "bloku DELTA_FLC ve snímku 2"},
      {InFlicChunk(LineSkipPastPicture(), "DELTA_FLC"),
       "Line skip past the picture in DELTA_FLC chunk | Přeskok řádků za konec obrázku v bloku "
       "DELTA_FLC"},
      {InFlicChunk(UndefinedLineOpcode(), "DELTA_FLC"),
       "Undefined line opcode in DELTA_FLC chunk | Nedefinovaný kód řádku v bloku DELTA_FLC"},
      {InFlicChunk(ZeroLengthRun(), "BYTE_RUN"),
       "Run of length 0 in BYTE_RUN chunk | Úsek délky 0 v bloku BYTE_RUN"},
      {InFlicChunk(CopySizeForPicture(5, 4, 3), "COPY"),
       "Size 5 for a 4x3 picture in COPY chunk | Velikost 5 pro obrázek 4x3 v bloku COPY"},
      {InFlicFrame(ChunkCutShort("COLOR_256"), 1),
       "Premature end of data in COLOR_256 chunk in frame 1 | Předčasný konec dat v bloku "
       "COLOR_256 ve snímku 1"},
  };
  // EXPECT rather than ASSERT lets one run report every row that differs.
  for (const auto& c : cases) {
    EXPECT_EQ(c.reason.Text(), c.text);
    // The line above sees only the joined string. This one ties it to the two fields, so a reason
    // holding both languages in `english` would fail here.
    EXPECT_EQ(c.reason.Text(), c.reason.english + " | " + c.reason.czech);
  }
}

}  // namespace
}  // namespace orlanvex
