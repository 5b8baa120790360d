#pragma once

// A fresh folder under the temp directory for each test, removed afterwards,
// and small helpers that put bytes into files without going through CFile.

#include "base/files/Directory.h"
#include "base/strings/StringUtf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace qal::test {

class CFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = std::string(base::tempDirectory().c_str()) + "/filestest-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(nullptr, ::mkdtemp(buffer.data()));
        m_folder = buffer.data();
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    base::CStringUtf8 utf8Path(const std::string& name) const { return base::CStringUtf8(path(name)); }

    void writeBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
        if (!out)
            throw std::runtime_error("cannot write test file");
    }

    std::string readBytes(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string m_folder;
};

inline std::string str(const base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

} // namespace qal::test
