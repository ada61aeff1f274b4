// stb_truetype's code for the font coverage test (the desktop game draws text with SDL_ttf).
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
