/*
 * Exposes the PNG bytes linked into the executable and decodes PNG data into an RGBA image with
 * stb_image. The implementation macro places the decoder's code in this translation unit, so no
 * other unit of the same program may define it too.
 */
#include "icon.h"

#include <climits>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace ui::embedded {
extern const char icon_256_png[];
extern const std::size_t icon_256_png_size;
}  // namespace ui::embedded

namespace veltrimar {

std::span<const std::uint8_t> stored_icon_png() {
    return {reinterpret_cast<const std::uint8_t*>(ui::embedded::icon_256_png),
            ui::embedded::icon_256_png_size};
}

std::shared_ptr<const shell::IconImage> decode_icon(std::span<const std::uint8_t> png) {
    // The decoder takes its length as an int, so a larger size must be refused before the cast.
    if (png.empty() || png.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The owner frees the pixels on each way out. The final 4 asks for four channels per pixel,
    // whatever the file itself holds.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height,
                              &channels, 4),
        &stbi_image_free);
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    auto icon = std::make_shared<shell::IconImage>();
    icon->width = static_cast<std::uint32_t>(width);
    icon->height = static_cast<std::uint32_t>(height);
    // Starting the product with a size_t keeps it from being computed in 32 bits. A 256 by 256
    // icon copies 262144 bytes.
    icon->rgba.assign(pixels.get(), pixels.get() + std::size_t{4} * icon->width * icon->height);
    return icon;
}

}  // namespace veltrimar
