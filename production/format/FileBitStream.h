#pragma once
// A SWF stream over a file.
#include <cstdio>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "production/format/SwfStream.h"

class FileBitStream : public SwfStream {
public:
    enum class Mode { Read, ReadWrite, Create };

    FileBitStream() = default;
    ~FileBitStream() override;
    FileBitStream(const FileBitStream&) = delete;
    FileBitStream& operator=(const FileBitStream&) = delete;

    HResult Open(const wxString& path, Mode mode);
    // Writes pending bits and closes; false when the data could not be written.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }

    uint64_t Length() const override;
    uint64_t Position() const override;

protected:
    bool GetByte(uint8_t& value) override;
    void PutByte(uint8_t value) override;
    void SetPosition(uint64_t position) override;

private:
    std::FILE* m_file = nullptr;
};
