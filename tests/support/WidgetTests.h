#pragma once

#include "controls/editor/RecordEditor.h"
#include "controls/editor/RecordSaver.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

#include <optional>

namespace korvane {

/// A registered page in a window of its own, as the menu opens it.
class PageTest : public StoreTest
{
public:
    void OpenPage(const QString& pageName)
    {
        page = PageRegistry::Create(pageName);
        window.emplace(page);
        page->OnNavigatedTo(0);
    }

    Page* page = nullptr;
    std::optional<TestWindow> window;
};

/// An editor in a window of its own, bound to a record; the requests of the binding are forgotten.
class EditorTest : public StoreTest
{
public:
    void Open(RecordEditor* editor, const TablePtr& record)
    {
        window.emplace(editor);
        editor->SetDataContext(record);
        Settle();
        server.ClearRequests();
    }

    /// Waits until every save has been answered.
    void SettleSaves()
    {
        Await(RecordSaver::WhenIdle());
        Settle();
    }

    std::optional<TestWindow> window;
};

} // namespace korvane
