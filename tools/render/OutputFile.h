// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One output of the renderer, written so that nothing is lost and nothing is reported wrongly.
//
// A regular file (new or existing) is written to a temporary file in the same folder, which is
// flushed, synced and renamed over the target only when everything went through; until then an
// earlier file stays as it was. Anything that is not a regular file (a device, a FIFO, standard
// output) is written to directly and never replaced. Every write, flush and close is checked, and
// the first failure is kept with the reason the system gave.
//
//     render::OutputFile out(path);          // an empty path is standard output
//     if (!out.open()) return fail(out.errorString());
//     QPdfWriter pdf(out.device());          // or QImageWriter, or out.write(bytes)
//     ...
//     if (!out.commit()) return fail(out.errorString());
//
// An OutputFile that is destroyed without a successful commit() removes its temporary file.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

namespace render {

class OutputFile {
public:
    explicit OutputFile(QString path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the temporary file beside a regular target, or the target itself otherwise (a FIFO
    // waits here for its reader). False with errorString() set when it cannot.
    bool open();

    // Where writers put their bytes; valid between open() and commit(). A failed write makes
    // this device refuse everything after it, so a writer that ignores one failure still fails.
    QIODevice* device();

    // Whether a write through device() or write() has failed so far (bytes still in the buffer
    // are tried at commit()); commit() then reports why.
    bool failed() const;

    // Appends bytes; false (and errorString() set) when they could not be written.
    bool write(const QByteArray& bytes);

    // Flushes, syncs and closes; for a regular target renames the temporary file over it. False,
    // with the temporary file removed and errorString() set, when any step failed, including an
    // earlier write through device().
    bool commit();

    // Gives up: the temporary file is removed and the target left as it was.
    void discard();

    // What went wrong, as one line: "cannot write PATH: REASON".
    QString errorString() const;

    // The target's name as the user gave it ("standard output" for an empty path).
    QString displayName() const;

    // Whether the target is written through a temporary file.
    bool replacesTarget() const { return !temporaryPath_.isEmpty(); }

    class Device;

private:
    void setError(int errnoValue);
    void setError(const QString& reason);

    QString path_;
    QString temporaryPath_;  // empty when written directly
    QString finalPath_;      // the file renamed over: the target, or the file its link leads to
    int fd_ = -1;
    bool ownsFd_ = false;
    bool committed_ = false;
    QString error_;
    std::unique_ptr<Device> device_;
};

// Writes `bytes` to `path` (standard output when empty) through an OutputFile. False with
// `error` set to one line when anything failed.
bool writeOutput(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace render
