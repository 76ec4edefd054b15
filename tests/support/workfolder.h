#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dunko::testing {

// A fresh working folder for the test's lifetime, since the result file is opened by its bare name.
class WorkFolder {
public:
    WorkFolder()
        : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
    }
    ~WorkFolder() { QDir::setCurrent(previous_); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    QString path() const { return folder_.path(); }

    static QByteArray read(const QString& name = QStringLiteral("toppfil.txt")) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QByteArray& bytes, const QString& name = QStringLiteral("toppfil.txt")) {
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

} // namespace dunko::testing
