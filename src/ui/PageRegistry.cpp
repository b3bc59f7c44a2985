/*
 * Keeps one table from class name to factory; adding a name again replaces its factory.
 */
#include "ui/PageRegistry.h"

#include "core/Error.h"
#include "ui/Page.h"

namespace korvane {
namespace {

QHash<QString, PageRegistry::Factory>& Factories()
{
    // Built at the first call, so registration works even during static initialisation.
    static QHash<QString, PageRegistry::Factory> factories;
    return factories;
}

} // namespace

void PageRegistry::Add(const QString& className, Factory factory)
{
    Factories().insert(className, std::move(factory));
}

void PageRegistry::Remove(const QString& className)
{
    Factories().remove(className);
}

bool PageRegistry::Contains(const QString& className)
{
    return Factories().contains(className);
}

Page* PageRegistry::Create(const QString& className)
{
    if (!Contains(className))
        throw Error("Failed to load Page " + className);
    // operator[] would insert an empty factory for an unknown name, hence the check before it.
    Page* page = Factories()[className]();
    page->setObjectName(className);
    return page;
}

} // namespace korvane
