#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/Geometry.h"

namespace host {

/// Reads a PNG file from the top, some rows at a time, so that a large one is never held whole.
class PngReader {
public:
    /// A file that is not a picture of that size fails at the first `read`.
    PngReader(const std::string& path, int width, int height);
    ~PngReader();

    /// Fills `rows` with the next whole rows, premultiplied. False from where the file is damaged.
    bool read(std::span<platform::Color> rows);

private:
    struct File;

    bool readHeader();
    bool readRow(platform::Color* row);

    int _nWidth;
    int _nHeight;
    int _nNextRow = 0;
    std::unique_ptr<File> _pFile;
    bool _bSound;
};

}  // namespace host
