#pragma once

#include "core/Handler.h"

#include <QLineEdit>

namespace korvane {

/// The path of a file or folder, chosen in the desktop's picker. Administrators may also type it.
class PathPicker : public QLineEdit
{
    Q_OBJECT

public:
    /// A picker that is still open has no effect any more.
    void CancelPick() { m_pick.Cancel(); }

signals:
    /// A path was picked, or the box was cleared.
    void Picked();

protected:
    enum class Kind { File, Folder };
    explicit PathPicker(Kind kind);

    void keyPressEvent(QKeyEvent* event) override;

private:
    Handler Pick();
    void Take(const QString& path);

    Kind m_kind;
    LatestLoad m_pick;
};

struct SelectBoxFilePicker : PathPicker
{
    SelectBoxFilePicker() : PathPicker(Kind::File) {}
};

struct SelectBoxFolderPicker : PathPicker
{
    SelectBoxFolderPicker() : PathPicker(Kind::Folder) {}
};

} // namespace korvane
