/* The phone build's implementations of the stb headers the game uses; on the desktop Debian's
   libstb holds them. The rectangle packer comes first so stb_truetype packs glyph atlases with
   it, as the desktop library does. */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
