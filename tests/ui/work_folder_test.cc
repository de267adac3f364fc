// Where the window works: the folder it was started in, or with the desktop
// entry's switch the folder Rankora among the user's documents, made when
// missing; a folder that cannot be made leaves the working directory alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui/work_folder.h"

namespace {

// A scratch home folder for one test, with the working directory and the
// environment put back afterwards.
class ScratchHome {
 public:
  // The canonical path, as the working directory reads back.
  ScratchHome() : root_(QFileInfo(home_.path()).canonicalFilePath()), previous_dir_(QDir::currentPath()) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("HOME", root_.toUtf8());
    qputenv("XDG_CONFIG_HOME", Path(QStringLiteral(".config")).toUtf8());
    QDir::setCurrent(root_);
  }
  ~ScratchHome() {
    QDir::setCurrent(previous_dir_);
    for (const Saved& saved : saved_) {
      if (saved.was_set) {
        qputenv(saved.name, saved.value);
      } else {
        qunsetenv(saved.name);
      }
    }
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  QString Path(const QString& relative) const { return QDir::cleanPath(root_ + QLatin1Char('/') + relative); }
  void Write(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
    QFile file(Path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    bool was_set;
  };
  QTemporaryDir home_;
  QString root_;
  QString previous_dir_;
  QList<Saved> saved_;
};

}  // namespace

class WorkFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void entersTheFolderForItsStart_data();
  void entersTheFolderForItsStart();
  void blockedDocumentsFolderKeepsTheStartFolder();
};

void WorkFolderTest::entersTheFolderForItsStart_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("user_dirs");  // ~/.config/user-dirs.dirs, none when empty
  QTest::addColumn<QString>("expected");      // relative to the home folder

  const QString program = QStringLiteral("/usr/bin/rankora");
  const QString documents_switch = QString::fromLatin1(rankora::kDocumentsSwitch);
  QTest::newRow("started in a folder") << QStringList{program} << QByteArray() << QStringLiteral(".");
  QTest::newRow("from the menu") << QStringList{program, documents_switch} << QByteArray()
                                 << QStringLiteral("Documents/Rankora");
  QTest::newRow("from the menu, documents folder renamed")
      << QStringList{program, documents_switch} << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n")
      << QStringLiteral("Dokumenty/Rankora");
  QTest::newRow("switch as the program's own name")
      << QStringList{documents_switch} << QByteArray() << QStringLiteral(".");
}

void WorkFolderTest::entersTheFolderForItsStart() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, user_dirs);
  QFETCH(QString, expected);
  ScratchHome home;
  if (!user_dirs.isEmpty()) home.Write(QStringLiteral(".config/user-dirs.dirs"), user_dirs);

  QString error;
  QVERIFY(rankora::EnterWorkFolder(arguments, error));

  QCOMPARE(error, QString());
  QCOMPARE(rankora::WorkFolder(), home.Path(expected));
  QVERIFY(QFileInfo(home.Path(expected)).isDir());
  // Nothing is made for a start in a folder.
  if (expected == QStringLiteral(".")) QVERIFY(!QFileInfo::exists(home.Path(QStringLiteral("Documents"))));
}

void WorkFolderTest::blockedDocumentsFolderKeepsTheStartFolder() {
  ScratchHome home;
  home.Write(QStringLiteral("Documents/Rankora"), "a file where the folder would go");

  QString error;
  QVERIFY(
      !rankora::EnterWorkFolder({QStringLiteral("rankora"), QString::fromLatin1(rankora::kDocumentsSwitch)}, error));

  QCOMPARE(rankora::WorkFolder(), home.Path(QStringLiteral(".")));
  QCOMPARE(error, QStringLiteral("Rankora could not work in the folder %1, so it works in %2.")
                      .arg(home.Path(QStringLiteral("Documents/Rankora")), home.Path(QStringLiteral("."))));
}

QTEST_MAIN(WorkFolderTest)
#include "work_folder_test.moc"
