#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QStringList>

namespace korvane {

/// Puts form files where the devices take them: the "Forms" directory below each company, group and employee in the
/// server's storage.
struct FormDelivery
{
    /// What a push did: the directories that have the file now, and those that the server refused.
    struct Report
    {
        QStringList copied;
        QStringList failed;
    };

    /// One directory, below `directory` if `subdirectory` is given. False for an empty directory, without a request.
    static Task<bool> CreateDestination(QString directory, QString subdirectory);
    /// The "Forms" directories of all companies, groups and employees that have a directory. The directories that the
    /// server refused.
    static Task<QStringList> CreateAllDestinations();
    /// Copies one file into one directory, below `directory` if `subdirectory` is given.
    static Task<bool> CopyForm2AllDestinations(QString filenameWithPath, QString directory, QString subdirectory);
    /// Copies the form's file into the "Forms" directory of each company, group and employee that it is assigned to.
    static Task<Report> Push(KorvaneFormsPtr form);
};

} // namespace korvane
