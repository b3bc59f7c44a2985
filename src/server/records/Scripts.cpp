/*
 * Loads views and runs procedures from SQL files, and copies the built-in samples out of the Qt
 * resources. LoadViews works in three passes: it drops the known views, creates one from each .sql
 * file, and then tries each by asking the catalogue for it. A view that fails is logged and left
 * out, so that it does not stop the others.
 */
#include "server/records/Scripts.h"

#include "server/Refusal.h"
#include "server/ServerLog.h"
#include "server/Text.h"

#include <QDir>
#include <QFile>

namespace fs = std::filesystem;

namespace korvane::server {
namespace {

void DropView(Backend& backend, const std::string& name)
{
    backend.database.Execute("DROP VIEW IF EXISTS temp." + Quoted(name));
    backend.catalogue.Forget();
}

/// Views are temporary, so that the files alone decide which exist.
void CreateView(Backend& backend, const fs::path& file)
{
    const std::string name = file.stem();
    try {
        // SQLite looks in temp first, so a temporary view would hide a table of the same name.
        if (!IsPlainName(name) || backend.catalogue.Find(name))
            throw Refusal("its name is taken or not plain");
        backend.database.Execute("CREATE TEMP VIEW " + Quoted(name) + " AS " + ReadFile(file));
    } catch (const Refusal& refusal) {
        LogLine("left out the view " + name + ": " + refusal.what());
    }
}

/// SQLite looks at a view's tables and columns only when it is used.
void DropIfFaulty(Backend& backend, const std::string& name)
{
    try {
        backend.catalogue.Get(name);
    } catch (const Refusal& refusal) {
        LogLine("left out the view " + name + ": " + refusal.what());
        DropView(backend, name);
    }
}

} // namespace

void InstallSampleScripts(const fs::path& dataDirectory)
{
    for (const char* kind : {"views", "procedures"}) {
        // False means that the directory existed already, so samples that were edited or deleted
        // stay that way.
        if (!fs::create_directory(dataDirectory / kind))
            continue;
        for (const QFileInfo& sample : QDir(QStringLiteral(":/server/") + kind).entryInfoList()) {
            if (QFile file(sample.filePath()); file.open(QIODevice::ReadOnly))
                WriteFile(dataDirectory / kind / sample.fileName().toStdString(), file.readAll().toStdString());
        }
    }
}

void LoadViews(Backend& backend)
{
    for (const std::string& name : backend.catalogue.ViewNames())
        DropView(backend, name);
    for (const fs::path& file : FilesIn(backend.directory / "views")) {
        if (file.extension() == ".sql")
            CreateView(backend, file);
    }
    // This waits until all are created, because a view may select from one whose file comes later.
    for (const std::string& name : backend.catalogue.ViewNames())
        DropIfFaulty(backend, name);
}

std::string RunProcedure(Backend& backend, const Request& request)
{
    const std::string fileName = Folded(request.Subject()) + ".sql";
    for (const fs::path& file : FilesIn(backend.directory / "procedures")) {
        // The requested name is only compared with the files found, regardless of case, and does
        // not become part of a path.
        if (Folded(file.filename().native()) == fileName) {
            backend.database.ExecuteScript(ReadFile(file));
            // The statements may have changed tables or columns.
            backend.catalogue.Forget();
            return "OK";
        }
    }
    throw Refusal("unknown procedure");
}

} // namespace korvane::server
