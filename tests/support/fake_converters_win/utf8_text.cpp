// A line as ffmpeg writes it on any Windows: UTF-8, here with a Czech folder name.
#include "fake_output.h"

int main() {
  fake::WriteRaw(
      "Input #0, flic, from 'C:\\Hry\\M\xC3\xB3"
      "dy\\\xC5\xBEluv\xC3\xA9.flc':\n");
  return 0;
}
