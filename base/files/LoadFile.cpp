#include "base/files/File.h"

#include "base/logging/Logger.h"

#include <vector>

namespace qal::base {

namespace {

logging::CLogger s_logger("Qal.Config");

} // namespace

CStringUtf8 loadFileToString(const CStringUtf8& path)
{
    QAL_LOG_INFO(s_logger, concatenate("Loading file to string ", path));

    CFile file; // closes the file on every failure path
    file.open(path, 0);
    file.seek(0, CFile::seekEnd);
    const std::int64_t size = file.tell();
    file.seek(0, CFile::seekBegin);

    std::vector<char> block(static_cast<std::size_t>(size), '\0');
    const std::size_t count = file.read(block.data(), block.size());
    file.close();

    CStringUtf8 text;
    if (count == 0)
        return text;
    text.initFromUTF8Range(block.data(), block.data() + count);
    return text;
}

} // namespace qal::base
