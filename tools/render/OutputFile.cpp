// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/OutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace render {

namespace {

// Big enough that a PDF's many small writes cost few system calls, small enough to be nothing
// next to a worksheet image.
constexpr qint64 kBufferSize = 64 * 1024;

QString reasonFor(int errnoValue) { return QString::fromLocal8Bit(std::strerror(errnoValue)); }

// The permissions a new file gets from open(2): 0666 less the umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// A write-only device over a file descriptor, with a buffer of its own. The first failure is
// kept; after it every write is refused.
class OutputFile::Device final : public QIODevice {
public:
    explicit Device(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

    bool isSequential() const override { return true; }
    int failure() const { return failure_; }

    // Hands the buffer to the system; false once anything failed.
    bool drain()
    {
        if (failure_ == 0 && !buffer_.isEmpty()) {
            writeAll(buffer_.constData(), buffer_.size());
            buffer_.clear();
        }
        return failure_ == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (failure_ != 0)
            return -1;
        if (buffer_.size() + size > kBufferSize) {
            if (!drain())
                return -1;
            if (size >= kBufferSize) {
                writeAll(data, size);
                return failure_ == 0 ? size : -1;
            }
        }
        buffer_.append(data, size);
        return size;
    }

private:
    void writeAll(const char* data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                failure_ = errno;
                return;
            }
            if (n == 0) {
                failure_ = EIO;
                return;
            }
            data += n;
            size -= n;
        }
    }

    int fd_;
    int failure_ = 0;
    QByteArray buffer_;
};

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile()
{
    if (!committed_)
        discard();
}

QString OutputFile::displayName() const
{
    return path_.isEmpty() ? QStringLiteral("standard output") : path_;
}

void OutputFile::setError(int errnoValue) { setError(reasonFor(errnoValue)); }

void OutputFile::setError(const QString& reason)
{
    if (error_.isEmpty())
        error_ = QStringLiteral("cannot write %1: %2").arg(displayName(), reason);
}

QString OutputFile::errorString() const { return error_; }

bool OutputFile::open()
{
    if (path_.isEmpty()) {
        fd_ = STDOUT_FILENO;
        ownsFd_ = false;
    } else {
        const QByteArray target = QFile::encodeName(path_);
        struct stat st {};
        const bool exists = ::stat(target.constData(), &st) == 0;
        if (exists && !S_ISREG(st.st_mode)) {
            // A device, a FIFO, a folder (which open refuses with its own reason): used as it is.
            fd_ = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0) {
                setError(errno);
                return false;
            }
            ownsFd_ = true;
        } else {
            // A link to a regular file: the file it leads to is replaced, the link stays.
            finalPath_ = path_;
            if (exists) {
                char resolved[PATH_MAX];
                if (::realpath(target.constData(), resolved))
                    finalPath_ = QFile::decodeName(resolved);
            }
            const QFileInfo info(finalPath_);
            QByteArray pattern = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName() +
                                                   QStringLiteral(".XXXXXX"));
            fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
            if (fd_ < 0) {
                setError(errno);
                return false;
            }
            ownsFd_ = true;
            temporaryPath_ = QFile::decodeName(pattern);
            if (exists) {
                // The file keeps its owner where the user may set it, and its permissions.
                if (::fchown(fd_, st.st_uid, st.st_gid) != 0) {
                    // Only root may give a file to someone else; anyone else's file stays theirs.
                }
                ::fchmod(fd_, st.st_mode & 07777);
            } else {
                ::fchmod(fd_, newFileMode());
            }
        }
    }
    device_ = std::make_unique<Device>(fd_);
    device_->open(QIODevice::WriteOnly);
    return true;
}

QIODevice* OutputFile::device() { return device_.get(); }

bool OutputFile::failed() const { return !error_.isEmpty() || (device_ && device_->failure() != 0); }

bool OutputFile::write(const QByteArray& bytes)
{
    if (!device_ || device_->write(bytes) != bytes.size()) {
        if (device_ && device_->failure() != 0)
            setError(device_->failure());
        else
            setError(QStringLiteral("not open"));
        return false;
    }
    return true;
}

bool OutputFile::commit()
{
    if (!device_) {
        setError(QStringLiteral("not open"));
        return false;
    }
    const bool drained = device_->drain();
    device_->close();
    if (!drained) {
        setError(device_->failure());
        discard();
        return false;
    }
    if (!temporaryPath_.isEmpty() && ::fsync(fd_) != 0) {
        setError(errno);
        discard();
        return false;
    }
    if (ownsFd_) {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) {
            setError(errno);
            discard();
            return false;
        }
    }
    if (!temporaryPath_.isEmpty()) {
        if (::rename(QFile::encodeName(temporaryPath_).constData(), QFile::encodeName(finalPath_).constData()) != 0) {
            setError(errno);
            discard();
            return false;
        }
        temporaryPath_.clear();
    }
    committed_ = true;
    return true;
}

void OutputFile::discard()
{
    if (device_)
        device_->close();
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaryPath_.isEmpty()) {
        ::unlink(QFile::encodeName(temporaryPath_).constData());
        temporaryPath_.clear();
    }
}

bool writeOutput(const QString& path, const QByteArray& bytes, QString* error)
{
    OutputFile out(path);
    if (out.open() && out.write(bytes) && out.commit())
        return true;
    if (error)
        *error = out.errorString();
    return false;
}

}  // namespace render
