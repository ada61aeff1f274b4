// The PNG writer of Debian's libstb-dev for the icon tool, compiled once here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
