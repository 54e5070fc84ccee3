/*
 * Decodes a PNG file into premultiplied RGBA rows with libpng. The constructor opens the file,
 * checks its header against the expected size and sets up the conversion; `read` then takes one
 * row after another. Interlaced files are loaded whole instead, and their rows copied out.
 * `_bSound` carries a failure in any of these steps on to each later `read`.
 */
#include "host/PngReader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

#include "host/Picture.h"

namespace host {

using platform::Color;

struct PngReader::File {
    std::FILE* stream;
    // libpng reports an error by jumping back to the last `setjmp`.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    // Null when `png` is null, so a check of `info` covers both.
    png_infop info = png_create_info_struct(png);
    /// The rows of an interlaced file come in several passes, so it has to be read whole.
    std::optional<Picture> interlaced;

    ~File() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (stream) std::fclose(stream);
    }
};

PngReader::PngReader(const std::string& path, int width, int height)
    : _nWidth(width), _nHeight(height), _pFile(new File{std::fopen(path.c_str(), "rbe")}) {
    _bSound = _pFile->stream && _pFile->info && readHeader();
    if (!_bSound || png_get_interlace_type(_pFile->png, _pFile->info) == PNG_INTERLACE_NONE) return;
    // These pixels are premultiplied already, so `readRow` only copies them.
    const auto& whole = _pFile->interlaced = Picture::load(path);
    _bSound = whole && whole->width == width && whole->height == height;
}

PngReader::~PngReader() = default;

bool PngReader::readHeader() {
    // An error in a call below arrives here as a second, nonzero return. The jump runs no
    // destructors, so keep locals that need one out of this function.
    if (setjmp(png_jmpbuf(_pFile->png))) return false;
    png_init_io(_pFile->png, _pFile->stream);
    png_read_info(_pFile->png, _pFile->info);
    // Together these turn palettes, grey, 16-bit samples and missing alpha into four bytes a
    // pixel. They have to come after `png_read_info` and before `png_read_update_info`.
    png_set_expand(_pFile->png);
    png_set_strip_16(_pFile->png);
    png_set_gray_to_rgb(_pFile->png);
    png_set_add_alpha(_pFile->png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(_pFile->png, _pFile->info);
    // Tests width and format at once: 100 pixels have to make 400 bytes.
    return png_get_rowbytes(_pFile->png, _pFile->info) == _nWidth * sizeof(Color) &&
           png_get_image_height(_pFile->png, _pFile->info) == static_cast<png_uint_32>(_nHeight);
}

bool PngReader::readRow(Color* row) {
    if (_pFile->interlaced) {
        std::copy_n(&_pFile->interlaced->pixels[static_cast<std::size_t>(_nNextRow++) * _nWidth], _nWidth,
                    row);
        return true;
    }
    // Set anew, since the jump target in `readHeader` ended with that call.
    if (setjmp(png_jmpbuf(_pFile->png))) return false;
    png_read_row(_pFile->png, reinterpret_cast<png_bytep>(row), nullptr);
    premultiply({row, row + _nWidth});
    return true;
}

bool PngReader::read(std::span<Color> rows) {
    // `rows` must hold whole rows: 300 pixels at a width of 100 are read at 0, 100 and 200. After
    // a failure no further row is tried.
    for (std::size_t start = 0; _bSound && start < rows.size(); start += _nWidth)
        _bSound = readRow(&rows[start]);
    return _bSound;
}

}  // namespace host
