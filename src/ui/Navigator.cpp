/*
 * Links the living navigators in a list headed by the newest, and gives the requests default
 * bodies that do nothing.
 */
#include "ui/Navigator.h"

#include <utility>

namespace korvane {
namespace {

Navigator* current = nullptr;

} // namespace

Navigator::Navigator() : m_previous(std::exchange(current, this)) {}

Navigator::~Navigator()
{
    // Walks the links themselves, so navigators may end in any order: in C, B, A, removing B makes
    // C point to A.
    Navigator** link = &current;
    while (*link != this)
        link = &(*link)->m_previous;
    *link = m_previous;
}

Navigator& Navigator::Current()
{
    // Constructing idle enters it as current, so the dereference below is valid.
    if (!current)
        static Navigator idle;
    return *current;
}

void Navigator::Navigate(const QString&, int) {}

bool Navigator::MayOpen(const QString&) const
{
    return true;
}

bool Navigator::CanGoBack() const
{
    return false;
}

void Navigator::GoBack() {}

Task<> Navigator::ShowChat(std::optional<ChatTopic>)
{
    co_return;
}

Task<> Navigator::RebuildChat()
{
    co_return;
}

void Navigator::HideChat() {}

} // namespace korvane
