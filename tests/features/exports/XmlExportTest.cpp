/*
 * Covers the XML export from a sample file to the written file of a record. The node functions are
 * called directly to import a sample and to add nodes, and the page is driven to move nodes, tie
 * them to table columns and run a test export. Both work on the nodes of the one header that the
 * fixture stores, and Tree turns these into lines that can be compared. The server is told to hold
 * or refuse single commands, to reach states that last only a moment or end in an error.
 */
#include "features/exports/ExportPages.h"
#include "features/exports/XmlExportNodes.h"
#include "store/tables/exports/KorvaneXmlExportAttribute.h"
#include "store/tables/exports/KorvaneXmlExportHeader.h"
#include "store/tables/exports/KorvaneXmlExportNode.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

namespace korvane {
namespace {

using H = KorvaneXmlExportHeader;
using Node = KorvaneXmlExportNode;
using Attribute = KorvaneXmlExportAttribute;
namespace N = XmlExportNodes;

struct XmlExportTest : StoreTest
{
    // Gives one line per node: level, sequence, name, the default value in brackets, then the
    // attributes. A node gruppe on level 2 at 5 with an empty id reads "2 5 gruppe [] @id=". The
    // nodes are fetched anew on each call, so the lines show the present state.
    QStringList Tree() const
    {
        QStringList lines;
        for (const auto& node : Await(N::AssignNodes(header))) {
            // Name and default value are passed in one call, so a name that contains something
            // like %4 is not filled in by mistake.
            QString line =
                QString("%1 %2 %3 [%4]").arg(node->IndentLevel).arg(node->Sequence).arg(node->Name, node->DefaultValue);
            for (const auto& attribute : node->Attributes)
                line += QString(" @%1=%2").arg(attribute->AttributeName, attribute->DefaultValue);
            lines << line;
        }
        return lines;
    }

    /// The page of XML exports, on the nodes of the header.
    std::unique_ptr<TestWindow> OpenTheNodes() const
    {
        // Pages are created by name, so they have to be registered first.
        RegisterExportPages();
        Page* page = PageRegistry::Create("ExportXmlPage");
        auto window = std::make_unique<TestWindow>(page);
        page->OnNavigatedTo(0);
        Settle();
        // The definitions have no captioned columns, so their rows show the number only.
        ClickRow("listViewMain", QString::number(header->Id));
        Choose("flieView", "Knoten");
        return window;
    }

    KorvaneXmlExportHeaderPtr header = Add<H>({{&H::Name, "Gruppen"},
                                               {&H::TableName, "KorvaneGroup"},
                                               {&H::RootName, "gruppen"},
                                               {&H::DestinationDirectory, "xml"},
                                               {&H::FilePrefix, "gruppe_"}});
};

TEST_F(XmlExportTest, ASampleFileBecomesTheNodeTree)
{
    const QByteArray sample = R"(<?xml version="1.0"?><!-- Kopf --><a x="1"><b>t</b><c/><p>Text<b>you</b></p>)"
                              R"(<d><![CDATA[roh]]></d></a>)";
    Await(N::ImportSample(header, sample));
    // Levels start at 1 and sequences go up by 10 in document order, across all levels. The XML
    // declaration gives no node, but the comment and the CDATA section do, both without their
    // text. Text becomes the default value of b, while p, which also holds an element, gets none.
    const QStringList expected = {"1 10 #comment []", "1 20 a [] @x=1", "2 30 b [t]", "2 40 c []",
                                  "2 50 p []",        "3 60 b [you]",   "2 70 d []",  "3 80 #cdata-section []"};
    EXPECT_EQ(Tree(), expected);
    Await(N::ImportSample(header, sample));
    EXPECT_EQ(Tree(), expected); // the first import's nodes are gone

    EXPECT_THROW(Await(N::ImportSample(header, "<a><b></a>")), Error);
    // These hundred nested elements are well formed; it is their depth that is refused.
    EXPECT_THROW(Await(N::ImportSample(header, QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100))),
                 Error);
    EXPECT_EQ(Tree(), expected);

    // A refusal halfway keeps the tree that was there, and leaves none of the new nodes.
    server.Refuse(Nth(5, Command("INSERT", "KorvaneXmlExportNode")));
    // The sample has six nodes and the fifth insert is refused, so a part of the new tree is
    // already stored when the error comes and has to be taken away again.
    EXPECT_THROW(Await(N::ImportSample(header, "<neu><eins/><zwei y=\"2\"/><drei/><vier/><fünf/></neu>")), WriteError);
    EXPECT_EQ(Tree(), expected);
    // The one attribute left is x of the old tree; y of the refused sample must not stay behind.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneXmlExportAttribute"), "1");
}

TEST_F(XmlExportTest, AddedNodesFollowTheReferenceAndAreNumberedAgain)
{
    N::Nodes nodes;
    // The index names the node to follow, and -1 means none, which puts the new node at the end.
    // The list is passed by address because each call adds to it.
    const auto root = Await(N::AddNode(header, &nodes, -1, "root", N::Element));
    EXPECT_EQ(root->Sequence, 10);
    EXPECT_EQ(root->IndentLevel, 0);
    EXPECT_EQ(root->ContentType, 1);
    // The level is raised to 2 to show that the nodes added next take it over instead of starting
    // at 0.
    Await(root->SaveValues({{&Node::IndentLevel, 2}}));
    Await(N::AddNode(header, &nodes, -1, "last", N::Element));
    // Index 0 is the root, so this node goes between root and last. The three are then numbered
    // 10, 20 and 30 again.
    Await(N::AddNode(header, &nodes, 0, "while", N::While));
    EXPECT_EQ(Tree(), QStringList({"2 10 root []", "2 20 while []", "2 30 last []"}));
}

TEST_F(XmlExportTest, TheEditorMovesNodesAndBuildsTheFileOfARecord)
{
    FakeDesktop desktop;
    QTemporaryDir folder;
    QFile sample(folder.filePath("gruppe.xml"));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write(R"(<gruppen><gruppe id="" /><name>x</name></gruppen>)");
    sample.close();
    const auto group = Add<KorvaneGroup>({{&KorvaneGroup::GroupName, "Nord"}});

    const auto window = OpenTheNodes();
    desktop.picks = {folder.filePath("gruppe.xml")};
    Click("btnImport");
    ASSERT_TRUE(Eventually([&] { return RowsOf("listview").size() == 3; }));
    SaveScreenshot(window.get(), "xml-export-nodes");

    // The bar after the name keeps the click from matching the row of gruppen.
    ClickRow("listview", "gruppe |");
    Click("btnUp");
    Settle();
    EXPECT_EQ(Tree()[0], "2 5 gruppe [] @id="); // 20 - 15 puts it before the root at 10
    // The selection stays on the second row, which now holds the root.
    Click("btnRemoveLevel");
    // The root starts on level 1: the first click brings it to 0, and the second must leave it
    // there.
    Click("btnRemoveLevel");
    Settle();
    EXPECT_EQ(Tree()[1], "0 10 gruppen []");

    // The name node takes the group's name.
    ClickRow("listview", "name");
    Click("autoNodeTableField");
    ClickRow("listview", "GroupName"); // the choice's list, over the page
    Settle();
    // Exactly one row has to match before its first entry is read.
    ASSERT_EQ(All<Node>(Where(&Node::Name, "name")).size(), 1);
    EXPECT_EQ(All<Node>(Where(&Node::Name, "name"))[0]->Value, "GroupName");

    Choose("flieView", "Test");
    Fill("textboxTestId", "zwölf");
    {
        // Errors are collected per block, so each of the two failures is counted from zero.
        ReportedErrors errors;
        Click("btnGo");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1);
    }
    Fill("textboxTestId", QString::number(group->Id));
    {
        ReportedErrors errors;
        // Only the next export is refused; the click after this block goes through with the same
        // id.
        server.Refuse(Nth(1, Command("XML_EXPORT")));
        Click("btnGo");
        Settle();
        EXPECT_EQ(errors.messages.size(), 1); // a refusal is no success
    }
    Click("btnGo");
    EXPECT_TRUE(AnswerMessage().contains("wurde erstellt"));
    QFile written(server.Path(QString("files/xml/gruppe_%1.xml").arg(group->Id)));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<name>Nord</name>"));
}

TEST_F(XmlExportTest, TheColumnChooserShowsColumnsThatArriveWhileItIsOpen)
{
    N::Nodes nodes;
    Await(N::AddNode(header, &nodes, -1, "gruppe", N::Element));
    const auto window = OpenTheNodes();
    // Clicking a node asks for the columns of its table, so the hold has to be set before the
    // click.
    server.Hold(Command("VIEWCOLUMNS"));
    ClickRow("listview", "gruppe");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Click("autoNodeTableField");
    // While the answer is held, the open list must say that it is loading, not that there are no
    // entries.
    EXPECT_TRUE(VisibleText(Find("listview")).contains("Wird geladen"));
    EXPECT_FALSE(VisibleText(Find("listview")).contains("Keine Einträge"));
    SaveScreenshot(window.get(), "xml-export-columns-loading");

    server.Release();
    // The list is not opened again: the columns have to appear in the one that is already on show.
    ASSERT_TRUE(Eventually([&] { return RowsOf("listview").contains("GroupName"); }));
    EXPECT_FALSE(VisibleText(Find("listview")).contains("Wird geladen"));
    Settle();
    SaveScreenshot(window.get(), "xml-export-columns-read");
    ClickRow("listview", "GroupName");
    // The choice is stored after the click, so the row is read only once everything has come to
    // rest.
    Settle();
    EXPECT_EQ(All<Node>(Where(&Node::Name, "gruppe"))[0]->Value, "GroupName");
}

} // namespace
} // namespace korvane
