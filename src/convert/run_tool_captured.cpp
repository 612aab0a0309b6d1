#include "convert/run_tool_captured.h"

#include <cstring>
#include <memory>

#include "platform/process.h"

namespace orlanvex {

namespace {

// The longest UTF-8 character is 4 bytes, so at most 3 of it can be cut off.
constexpr std::size_t kMaxCarry = 3;

// The length a UTF-8 lead byte announces; 1 for a byte that leads nothing.
std::size_t AnnouncedLength(unsigned char byte) {
  if (byte >= 0xF8) return 1;
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

// How many bytes at the end of text begin a UTF-8 character that is not yet
// complete; 0 when text ends on a whole character (or on bytes that are no
// UTF-8 at all, which pass on unchanged).
std::size_t IncompleteTail(const char* text, std::size_t size) {
  for (std::size_t back = 1; back <= kMaxCarry && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    return AnnouncedLength(byte) > back ? back : 0;
  }
  return 0;
}

// The fixed areas of one call; nothing is allocated per chunk.
struct ChunkAreas {
  char read_area[kMaxChunk + 1];          // one read, then a terminating zero
  char text_area[kMaxCarry + kMaxChunk];  // a carried character's head, then the read's text
  std::size_t carried = 0;                // bytes of text_area's head held from the last read

  // Hands the text of the `size` bytes just read to on_chunk: cut at a zero
  // byte, completed at its head by the bytes carried over, with a character
  // cut at its end held back for the next read.
  void Pass(std::size_t size, const ChunkCallback& on_chunk) {
    read_area[size] = '\0';
    const std::size_t text_size = std::strlen(read_area);
    const bool cut_at_zero = text_size < size;
    std::memcpy(text_area + carried, read_area, text_size);
    const std::size_t total = carried + text_size;
    const std::size_t hold = cut_at_zero ? 0 : IncompleteTail(text_area, total);
    const std::size_t passed = total - hold;
    if (passed > 0 || cut_at_zero) on_chunk(std::string_view(text_area, passed));
    std::memmove(text_area, text_area + passed, hold);
    carried = hold;
  }

  // What is still held when the program has ended goes on as it is.
  void PassCarried(const ChunkCallback& on_chunk) {
    if (carried == 0) return;
    const std::size_t size = carried;
    carried = 0;
    on_chunk(std::string_view(text_area, size));
  }
};

// A full read with more waiting reads again; a short read ends the drain.
void Drain(CapturedProcess& process, ChunkAreas& areas, const ChunkCallback& on_chunk) {
  std::size_t last_read = 0;
  do {
    last_read = process.Read(areas.read_area, kMaxChunk);
    areas.Pass(last_read, on_chunk);
  } while (last_read == kMaxChunk && process.BytesWaiting() > 0);
}

// The pass whose wait saw the program end drains everything it wrote, since a
// program that has ended has finished all its writes.
void PollUntilEnded(CapturedProcess& process, ChunkAreas& areas, const ChunkCallback& on_chunk,
                    const PumpCallback& pump) {
  bool last_pass = false;
  do {
    const CapturedProcess::WaitResult result = process.Wait(kPollInterval);
    last_pass = result != CapturedProcess::WaitResult::kTimedOut;
    if (process.BytesWaiting() > 0) Drain(process, areas, on_chunk);
    if (last_pass) areas.PassCarried(on_chunk);  // nothing more will complete it
    pump();
  } while (!last_pass);
}

}  // namespace

void RunToolCaptured(const std::string& program, const std::vector<std::string>& arguments,
                     const ChunkCallback& on_chunk, const PumpCallback& pump) {
  const std::unique_ptr<CapturedProcess> process = CapturedProcess::Start(program, arguments);
  if (!process) return;
  ChunkAreas areas;
  try {
    PollUntilEnded(*process, areas, on_chunk, pump);
  } catch (...) {
    // No abandoned converter may go on writing the temporary GIF.
    process->Terminate();
    process->Close();
    throw;
  }
  process->Close();
}

}  // namespace orlanvex
