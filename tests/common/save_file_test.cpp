// Files the windows write: whole or not at all, the mode of a replaced file kept, a symbolic
// link written through to its target, and nothing left behind when writing fails.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/save_file.h"

using namespace morvanex;

namespace {

SaveFailure save_text(const QString& path, const QByteArray& text) {
    return save_file(path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's mode: owner, group and others (the current user's flags repeat one of them).
QFileDevice::Permissions mode(const QString& path) {
    return QFile::permissions(path) &
           ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                     QFileDevice::ExeUser);
}

// Every entry of the folder, hidden ones (a temporary file) too.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class SaveFileTest : public QObject {
    Q_OBJECT
  private slots:
    void aNewFileIsMadeLikeAnyOther() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        QCOMPARE(save_text(path, "first\n"), SaveFailure::None);
        QCOMPARE(contents(path), QByteArray("first\n"));
        // The mode the user's umask gives any new file, not a temporary file's private one.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QCOMPARE(mode(path), mode(plain.fileName()));
    }

    void aReplacedFileKeepsItsMode() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("private.cir"));
        QCOMPARE(save_text(path, "first\n"), SaveFailure::None);
        const QFileDevice::Permissions owner_only =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(path, owner_only));
        QCOMPARE(save_text(path, "second\n"), SaveFailure::None);
        QCOMPARE(contents(path), QByteArray("second\n"));
        QCOMPARE(mode(path), owner_only);
        QCOMPARE(entries(dir), QStringList{QStringLiteral("private.cir")});
    }

    void aLinkIsWrittenThroughToItsTarget() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.svg"));
        const QString link = dir.filePath(QStringLiteral("link.svg"));
        QCOMPARE(save_text(target, "old\n"), SaveFailure::None);
        QVERIFY(QFile::link(target, link));
        QCOMPARE(save_text(link, "new\n"), SaveFailure::None);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contents(target), QByteArray("new\n"));
    }

    void aFailureLeavesWhatWasThere() {
        QTemporaryDir dir;
        QCOMPARE(save_text(dir.filePath(QStringLiteral("missing/x.cir")), "x"),
                 SaveFailure::CannotCreate);

        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        QCOMPARE(save_text(path, "kept\n"), SaveFailure::None);
        QCOMPARE(save_file(path, [](QIODevice&) { return false; }), SaveFailure::CannotWrite);
        QCOMPARE(contents(path), QByteArray("kept\n"));

        // A folder in the way: it stays, and no temporary file is left beside it.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dir.cir/keep")));
        QVERIFY(save_text(dir.filePath(QStringLiteral("dir.cir")), "x") != SaveFailure::None);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("dir.cir/keep"))).isDir());
        QCOMPARE(entries(dir),
                 (QStringList{QStringLiteral("dir.cir"), QStringLiteral("kept.csv")}));
    }
};

QTEST_MAIN(SaveFileTest)
#include "save_file_test.moc"
