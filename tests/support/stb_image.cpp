// stb_image's one compiled copy, for the tests that decode PNG files.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
