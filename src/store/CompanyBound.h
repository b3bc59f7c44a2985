#pragma once

#include "store/Generell.h"

#include <memory>

namespace korvane {

/// Counts the times that `Table::ClearCaches` has emptied the caches; a `CompanyBound` starts empty after each, since
/// the rows it holds may be those of another database whose company has the same id.
inline int cacheGeneration = 0;

/// Something that the client reads once and keeps, and that holds rows of the selected company: the categories that
/// all order editors offer, say. Once another company is selected it starts empty again, so that nothing of the one
/// company is offered in the other; a read that began before the switch fills the value it began with, which nobody
/// sees any more.
template <class T>
class CompanyBound
{
public:
    /// The value kept for the selected company, made anew at the first use after a switch.
    std::shared_ptr<T> Current()
    {
        if (!m_value || m_companyId != Generell::CompanyId || m_generation != cacheGeneration) {
            m_companyId = Generell::CompanyId;
            m_generation = cacheGeneration;
            m_value = std::make_shared<T>();
        }
        return m_value;
    }

    void Reset() { m_value.reset(); }

private:
    int m_companyId = 0;
    int m_generation = 0;
    std::shared_ptr<T> m_value;
};

/// The company that is selected when a read begins. Where the answer goes into a list that everybody reads, it is taken
/// only while that company is still the selected one: after a switch it belongs to nobody, and the read that the
/// switch began fills the list.
class CompanyOfRead
{
public:
    bool IsSelected() const { return m_companyId == Generell::CompanyId; }

private:
    int m_companyId = Generell::CompanyId;
};

} // namespace korvane
