#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QColor>
#include <QStringList>

namespace korvane {

/// Who is signed in, and a few conversions that many modules share. For the UI thread only.
struct Generell
{
    static inline int EmployeeId = 0;
    static inline int UserId = 0;
    static inline int RoleId = 0;
    /// The selected company; 0 means all of them.
    static inline int CompanyId = 0;
    static inline bool UserIsAdministrator = false;
    static inline QString UserName = "";

    /// The settings as the planning board last read them; null before that. Read them through PlanningSettings.
    static inline KorvaneSettingsPtr KorvaneSettings;
    /// The board's copy of the settings, else the one from the login, else the defaults. Never null.
    static KorvaneSettingsPtr PlanningSettings();

    /// A fixed list of its own: the ids of stored states are in OrderStateId.
    enum class OrderStateEnum {
        New,
        Planned,
        Clearance,
        SubmittedToEmployee,
        Recieved,
        Accepted,
        Processing,
        SubmittedToBackOffice,
        FinalProcessed
    };

    /// Reads "#AARRGGBB". Throws Error for anything else.
    static QColor ColorFromHex(const QString& text);
    /// The same for texts that users can edit: anything else gives `fallback`.
    static QColor ColorFromHex(const QString& text, const QColor& fallback);
    /// "#FFRRGGBB", whatever the colour's alpha.
    static QString HexConverter(const QColor& color);

    /// Throws Error for a text that is not Base64.
    static QString Base64Decode(const QString& text);

    /// The glyph code that stands for a table.
    static int Symbol4Table(const QString& name);

    /// An absence's ReasonId is a position in this list.
    static QStringList GetAbsenceReasons();
    /// "unbekannt" for a position that the list does not have.
    static QString GetAbsenceReason(int index);

    /// The name of the signed-in employee, read anew each time.
    static Task<QString> EmployeeFullName();

    /// Back to the state before the first login.
    static void Reset();
};

} // namespace korvane
