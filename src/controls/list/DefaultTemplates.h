#pragma once

#include "store/TableInfo.h"

#include <QStringList>

namespace korvane {

/// The markup that a list starts with, before anybody has edited it. Row and header share their columns.
struct DefaultTemplates
{
    QString item;
    QString header;

    /// A few telling fields in two columns, so that they read well from 300 pixels on.
    static DefaultTemplates ForList(const TableInfo& table);
    /// The same fields side by side on one line, for wide lists.
    static DefaultTemplates ForTable(const TableInfo& table);
    /// One line with the given properties and captions.
    static DefaultTemplates ForColumns(const QStringList& properties, const QStringList& captions);
    /// The row of a list in compact mode.
    static QString SmallItem();

    /// The names of the properties that the default rows show.
    static QStringList ShownProperties(const TableInfo& table);
};

/// The properties that a list offers to search in: the default fields, or else all that have a caption.
std::vector<const Column*> DisplayProperties(const TableInfo& table);

} // namespace korvane
