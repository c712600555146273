/*
 * Makes folders and reads and writes files through POSIX calls and standard streams given raw path
 * bytes, so the names need not be valid text. Each function throws runtime_error when the system
 * refuses.
 */
#include "tests/qtsupport/LocalFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

namespace cuesmith {

void MakeLocalFolder(const QByteArray& path)
{
    // Fails as mkdir does, including when the folder already exists.
    if (mkdir(path.constData(), 0755) != 0) throw std::runtime_error("cannot make " + path.toStdString());
}

void WriteLocalFile(const QByteArray& path, const QByteArray& bytes)
{
    std::ofstream file(path.toStdString(), std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    // The stream's state carries both a failed open and a failed write, so checking the flush
    // catches either.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray ReadLocalFile(const QByteArray& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.toStdString());
    // Reads byte for byte to the end of the file, and an empty file gives an empty array.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

}  // namespace cuesmith
