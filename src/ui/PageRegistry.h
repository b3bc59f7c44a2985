#pragma once

#include <QString>

#include <functional>

namespace korvane {

class Page;

/// Makes pages by class name, so that the menu and drill-downs need not know their classes. The names are also the
/// module names that role rights store.
class PageRegistry
{
public:
    using Factory = std::function<Page*()>;

    template <typename PageType>
    static void Add(const QString& className)
    {
        Add(className, [] { return new PageType; });
    }
    static void Add(const QString& className, Factory factory);
    static void Remove(const QString& className);
    static bool Contains(const QString& className);
    /// The page gets the class name as its object name. Throws for an unknown name.
    static Page* Create(const QString& className);
};

} // namespace korvane
