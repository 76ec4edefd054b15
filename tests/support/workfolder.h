/*
 * Moves the whole process into a temporary folder for as long as the object lives. read() and
 * write() are static and resolve a bare name against the folder that is current when they run.
 */
#pragma once

#include "support/tempfolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace dunko::testing {

// A fresh working folder for the test's lifetime, since the result file is opened by its bare name.
class WorkFolder {
public:
    WorkFolder()
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    // This body runs before folder_ is destroyed, so the process has already left the folder when
    // it is removed.
    ~WorkFolder() { std::filesystem::current_path(previous_); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    QString path() const { return QString::fromStdString(folder_.path().string()); }

    // A file that cannot be opened gives empty bytes, just as an empty file does.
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
    TempFolder folder_;
    std::filesystem::path previous_;
};

} // namespace dunko::testing
