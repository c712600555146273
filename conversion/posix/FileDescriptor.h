#pragma once

namespace cuesmith {

// Owns one open file descriptor. Close() reports a failed close; the destructor, which only runs on
// paths that are already failing or where nothing was written, closes quietly and never throws.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) noexcept : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ != -1; }

    // Closes the descriptor; throws EInOutError when the system reports a failure (the descriptor
    // is released either way).
    void Close();

private:
    int descriptor_ = -1;
};

}  // namespace cuesmith
