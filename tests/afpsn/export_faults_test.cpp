// Every export of the response and optimum windows against what a careful admin or a hostile
// user puts in its way: a private or group-writable file keeps its mode, a read-only file is
// refused and stays as it was, a symbolic link is written through, a full disk (a file-size
// limit stands in) keeps the old file and says so, a name at the system's limit works and a
// folder is refused. No case leaves a temporary file beside the destination.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <map>

#include "afpsn/optimum/optimum_form.h"
#include "afpsn/response/response_form.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "support/window_fixture.h"

using namespace morvanex;

namespace {

struct Export {
    std::function<bool(const QString& path)> write;
    QByteArray mark;  // what every file of this export holds
};

mode_t mode_of(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

void set_mode(const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
}

void write_old(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
        qFatal("cannot write %s", qPrintable(path));
}

// Every entry of the folder, hidden ones (a temporary file) too.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file-size limit of this many bytes stands in for a full disk; every export is larger.
constexpr rlim_t kFullDiskBytes = 200;

}  // namespace

class ExportFaultsTest : public QObject {
    Q_OBJECT
  private:
    RecordingMessageService* messages_ = nullptr;
    std::map<QString, Export> exports_;

    bool write_with_full_disk(const Export& e, const QString& path) {
        rlimit old_limit{};
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit full = old_limit;
        full.rlim_cur = kFullDiskBytes;
        ::setrlimit(RLIMIT_FSIZE, &full);
        const bool written = e.write(path);
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        return written;
    }

    QString only_message() {
        const auto shown = messages_->take();
        if (shown.size() != 1) return QStringLiteral("%1 messages").arg(shown.size());
        return shown.front().text;
    }

  private slots:
    void initTestCase() {
        // Past the limit the system would stop the test (it writes its log to a file too).
        std::signal(SIGXFSZ, SIG_IGN);
        messages_ = testing::start_recorded_program().messages;
        Form* graph_window = WindowServices::get().find(window_names::afpsn);
        for (QAction* a : testing::control<QWidget>(graph_window, "Picture1")->actions()) {
            if (a->text() == window_entries::response) a->trigger();
        }
        WindowServices::get().show(window_names::optimum);
        testing::settle();
        auto* response = WindowServices::get().find_as<ResponseForm>(window_names::response);
        auto* optimum = WindowServices::get().find_as<OptimumForm>(window_names::optimum);
        QVERIFY(response && optimum);
        using std::placeholders::_1;
        exports_ = {
            {QStringLiteral("response png"),
             {std::bind(&ResponseForm::export_png, response, _1), "PNG"}},
            {QStringLiteral("response svg"),
             {std::bind(&ResponseForm::export_svg, response, _1), "</svg>"}},
            {QStringLiteral("response csv"),
             {std::bind(&ResponseForm::export_csv, response, _1), "frequency_hz,"}},
            {QStringLiteral("response spice"),
             {std::bind(&ResponseForm::export_spice, response, _1), "\n.end"}},
            {QStringLiteral("optimum csv"),
             {std::bind(&OptimumForm::export_csv, optimum, _1), "line,section,"}},
            {QStringLiteral("optimum spice"),
             {std::bind(&OptimumForm::export_spice, optimum, _1), "\n.end"}},
        };
    }

    void faults_data() {
        QTest::addColumn<QString>("export_name");
        QTest::addColumn<QString>("fault");
        for (const char* e : {"response png", "response svg", "response csv", "response spice",
                              "optimum csv", "optimum spice"}) {
            for (const char* f : {"private file", "group file", "read-only file", "link",
                                  "full disk", "longest name", "folder"}) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(e), QLatin1String(f))))
                    << QString::fromLatin1(e) << QString::fromLatin1(f);
            }
        }
    }

    void faults() {
        QFETCH(QString, export_name);
        QFETCH(QString, fault);
        const Export& e = exports_.at(export_name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("out"));
        messages_->take();

        if (fault == QLatin1String("private file") || fault == QLatin1String("group file")) {
            const mode_t mode = fault == QLatin1String("private file") ? 0600 : 0664;
            write_old(path);
            set_mode(path, mode);
            QVERIFY(e.write(path));
            QVERIFY(testing::file_contents(path).contains(e.mark));
            QCOMPARE(mode_of(path), mode);
            QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
        } else if (fault == QLatin1String("read-only file")) {
            write_old(path);
            set_mode(path, 0444);
            QVERIFY(!e.write(path));
            QCOMPARE(only_message(),
                     QStringLiteral("Could not write %1: %1 is read-only.").arg(path));
            QCOMPARE(testing::file_contents(path), QByteArray("old"));
            QCOMPARE(mode_of(path), mode_t{0444});
            QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
        } else if (fault == QLatin1String("link")) {
            const QString target = dir.filePath(QStringLiteral("target"));
            write_old(target);
            QVERIFY(QFile::link(QStringLiteral("target"), path));
            QVERIFY(e.write(path));
            QVERIFY(QFileInfo(path).isSymLink());
            QVERIFY(testing::file_contents(target).contains(e.mark));
            QCOMPARE(entries(dir.path()),
                     (QStringList{QStringLiteral("out"), QStringLiteral("target")}));
        } else if (fault == QLatin1String("full disk")) {
            write_old(path);
            QVERIFY(!write_with_full_disk(e, path));
            QCOMPARE(only_message(),
                     QStringLiteral("Could not write %1: the disk is full.").arg(path));
            QCOMPARE(testing::file_contents(path), QByteArray("old"));
            QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
            // The limit was below the export's size, or this case proved nothing.
            QVERIFY(e.write(path));
            QVERIFY(QFileInfo(path).size() > static_cast<qint64>(kFullDiskBytes));
        } else if (fault == QLatin1String("longest name")) {
            const QString name(255, QLatin1Char('n'));
            QVERIFY(e.write(dir.filePath(name)));
            QVERIFY(testing::file_contents(dir.filePath(name)).contains(e.mark));
            QCOMPARE(entries(dir.path()), QStringList{name});
            QVERIFY(messages_->take().empty());
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out/keep")));
            QVERIFY(!e.write(path));
            QCOMPARE(only_message(),
                     QStringLiteral("Could not write %1: %1 is a folder.").arg(path));
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out/keep"))).isDir());
            QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
        } else {
            QFAIL("unknown fault");
        }
        QVERIFY(messages_->take().empty());
    }
};

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
