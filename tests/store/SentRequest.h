#pragma once

#include "support/TestServer.h"

#include <QRegularExpression>

namespace korvane {

/// The parameters of the latest request, shortened to "NAME COMPARE value [or] [SORT]" and joined by "; ".
inline QString LastConditions(const TestServer& server)
{
    static const QRegularExpression parameter(
        R"re(<PARAMETER NAME="(.*?)" COMPARE="(.*?)" ISORFILTER="(\w+)" SORT="(\w+)".*?>(.*?)</PARAMETER>)re");
    QStringList conditions;
    for (const QRegularExpressionMatch& match : parameter.globalMatch(server.Requests().last().xml)) {
        conditions << match.captured(1) + ' ' + match.captured(2) + ' ' + match.captured(5) +
                          (match.captured(3) == "TRUE" ? " or" : "") +
                          (match.captured(4) == "NONE" ? "" : ' ' + match.captured(4));
    }
    return conditions.join("; ");
}

/// The latest request from its TOP element on, without the end of the document.
inline QString LastParameterXml(const TestServer& server)
{
    return server.Requests().last().xml.section("</TOP>", 1).chopped(7);
}

} // namespace korvane
