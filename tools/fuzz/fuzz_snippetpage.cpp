// The web control stand-in's page reader on arbitrary pages.
#include "snippetpage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PageReadResult read =
        ReadSnippetPage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (read.song.has_value() == !read.error.isEmpty())
        std::abort();
    return 0;
}
