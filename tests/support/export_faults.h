// SPDX-License-Identifier: GPL-3.0-or-later
// The file faults every export of a window of our own is checked against, what a careful admin
// or a hostile user puts in its way: a private or group-writable file keeps its mode, a
// read-only file is refused and stays as it was, a symbolic link is written through, a full
// disk (a file-size limit stands in) keeps the old file and says so, a name at the system's
// limit works and a folder is refused. No case leaves a temporary file beside the destination.
// A test names its exports, adds a row per export and fault, and checks each row here.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "common/ui/message_service.h"
#include "support/window_fixture.h"

namespace morvanex::testing {

// One export of a window, to a path already chosen.
struct ExportUnderTest {
    // False after a message said why nothing was written.
    std::function<bool(const QString& path)> write;
    QByteArray mark;  // what every file of this export holds
};

namespace export_faults {

inline const QStringList kFaults = {
    QStringLiteral("private file"), QStringLiteral("group file"), QStringLiteral("read-only file"),
    QStringLiteral("link"),         QStringLiteral("full disk"),  QStringLiteral("longest name"),
    QStringLiteral("folder")};

// A file-size limit of this many bytes stands in for a full disk; every export is larger.
constexpr rlim_t kFullDiskBytes = 200;

inline mode_t mode_of(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

inline void set_mode(const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
}

inline void write_old(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
        qFatal("cannot write %s", qPrintable(path));
}

// Every entry of the folder, hidden ones (a temporary file) too.
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline bool write_with_full_disk(const ExportUnderTest& e, const QString& path) {
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit full = old_limit;
    full.rlim_cur = kFullDiskBytes;
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool written = e.write(path);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    return written;
}

// The one message an export showed, or how many there were.
inline QString only_message(RecordingMessageService& messages) {
    const auto shown = messages.take();
    if (shown.size() != 1) return QStringLiteral("%1 messages").arg(shown.size());
    return shown.front().text;
}

}  // namespace export_faults

// Before the first row: past the file-size limit the system would stop the test (it writes
// its log to a file too).
inline void prepare_for_full_disk() {
    std::signal(SIGXFSZ, SIG_IGN);
}

// The table: a row "<export>, <fault>" for each export named and each fault, with the columns
// `export_name` and `fault`.
inline void add_fault_rows(const QStringList& export_names) {
    QTest::addColumn<QString>("export_name");
    QTest::addColumn<QString>("fault");
    for (const QString& e : export_names) {
        for (const QString& f : export_faults::kFaults) {
            QTest::newRow(qPrintable(e + QStringLiteral(", ") + f)) << e << f;
        }
    }
}

// Checks one row; a failed check ends the test function that called it.
inline void check_file_fault(const ExportUnderTest& e, const QString& fault,
                             RecordingMessageService& messages) {
    using namespace export_faults;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out"));
    messages.take();

    if (fault == QLatin1String("private file") || fault == QLatin1String("group file")) {
        const mode_t mode = fault == QLatin1String("private file") ? 0600 : 0664;
        write_old(path);
        set_mode(path, mode);
        QVERIFY(e.write(path));
        QVERIFY(file_contents(path).contains(e.mark));
        QCOMPARE(mode_of(path), mode);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
    } else if (fault == QLatin1String("read-only file")) {
        write_old(path);
        set_mode(path, 0444);
        QVERIFY(!e.write(path));
        QCOMPARE(only_message(messages),
                 QStringLiteral("Could not write %1: %1 is read-only.").arg(path));
        QCOMPARE(file_contents(path), QByteArray("old"));
        QCOMPARE(mode_of(path), mode_t{0444});
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
    } else if (fault == QLatin1String("link")) {
        const QString target = dir.filePath(QStringLiteral("target"));
        write_old(target);
        QVERIFY(QFile::link(QStringLiteral("target"), path));
        QVERIFY(e.write(path));
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(file_contents(target).contains(e.mark));
        QCOMPARE(entries(dir.path()),
                 (QStringList{QStringLiteral("out"), QStringLiteral("target")}));
    } else if (fault == QLatin1String("full disk")) {
        write_old(path);
        QVERIFY(!write_with_full_disk(e, path));
        QCOMPARE(only_message(messages),
                 QStringLiteral("Could not write %1: the disk is full.").arg(path));
        QCOMPARE(file_contents(path), QByteArray("old"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
        // The limit was below the export's size, or this case proved nothing.
        QVERIFY(e.write(path));
        QVERIFY(QFileInfo(path).size() > static_cast<qint64>(kFullDiskBytes));
    } else if (fault == QLatin1String("longest name")) {
        const QString name(255, QLatin1Char('n'));
        QVERIFY(e.write(dir.filePath(name)));
        QVERIFY(file_contents(dir.filePath(name)).contains(e.mark));
        QCOMPARE(entries(dir.path()), QStringList{name});
        QVERIFY(messages.take().empty());
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out/keep")));
        QVERIFY(!e.write(path));
        QCOMPARE(only_message(messages),
                 QStringLiteral("Could not write %1: %1 is a folder.").arg(path));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out/keep"))).isDir());
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
    } else {
        QFAIL("unknown fault");
    }
    QVERIFY(messages.take().empty());
}

}  // namespace morvanex::testing
