/*
 * Checks Markup from the outside: the strings it yields once bound, the box of pixels it paints,
 * the size it measures, and the error its constructor throws. Markup parses its text when it is
 * constructed, and one object can then be asked for texts, measured or painted. InkOf turns a
 * painting into a rectangle, so the placement cases can be compared with plain coordinates. The
 * converters are tested both through bindings in the markup and by direct calls.
 */
#include "ui/markup/Markup.h"

#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneUser.h"
#include "support/Testing.h"
#include "ui/markup/Converters.h"

#include <QPainter>

namespace korvane {
namespace {

using testing::ElementsAre;

/// The box around all pixels that are not white.
QRect InkOf(const QString& content, QSize size)
{
    // The search below takes any pixel that is not white as painted, so the image starts white and
    // the content needs another colour. With nothing painted the result is a null QRect.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Markup(content).Paint(painter, image.rect(), {});

    QRect ink;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(Markup, BindsPathsAndConvertersButNoSecrets)
{
    const auto order = std::make_shared<KorvaneOrders>();
    order->Id = 7;
    order->DueDate = {2019, 3, 5, 14, 7};
    // OrderState 16 has to come out of its converter as "Angebot".
    order->OrderState = 16;
    const auto user = std::make_shared<KorvaneUser>();
    // The password is set so that the empty text expected for its binding shows a value held back,
    // not one that was missing.
    user->Password = "geheim";

    const Markup markup(R"(<StackPanel>
        <TextBlock Margin="20,4" FontWeight="SemiBold"><Run Text="Nummer: " /><Run Text ="{Binding Id}" /></TextBlock >
        <TextBlock Text='{Binding Path=Order.DueDate, Converter={StaticResource dateTimeConverter}}' />
        <TextBlock Text='{Binding LatestDate, Mode=OneWay, Converter={StaticResource DateConverter}}' />
        <TextBlock>Stand: <Run Text='{Binding OrderState, Converter={StaticResource OrderStateConverterPartner}}'/></TextBlock>
        <TextBlock Text='{Binding User.Password}' /><TextBlock Text='{Binding Nothing.Here}' />
        <TextBlock Text='hidden' Visibility='{Binding Id, Converter={StaticResource Int2BoolConverter}}' />
        </StackPanel>)");

    // A bare path such as Id is looked up in the second argument, a path such as Order.DueDate in
    // the named records. Seven TextBlocks give six texts: a path that finds nothing still yields
    // an empty string, while the collapsed block yields no entry. Runs are joined with the text
    // around them.
    EXPECT_THAT(markup.Texts(BindRecords({{"Order", order}, {"User", user}}, BindRecord(order))),
                ElementsAre("Nummer: 7", "05.03.2019 14:07", "", "Stand: Angebot", "", ""));
}

TEST(Markup, PlacesElements)
{
    // Of the 100 pixels, 20 are fixed and the Auto column takes 40 from the Border inside it. The
    // remaining 40 are shared 1:3, so the columns start at 0, 20, 60 and 70 and the last is 30
    // wide.
    const QString columns = "<Grid.ColumnDefinitions><ColumnDefinition Width='20'/><ColumnDefinition Width='Auto'/>"
                            "<ColumnDefinition Width='*'/><ColumnDefinition Width='3*'/></Grid.ColumnDefinitions>"
                            "<Border Grid.Column='1' Width='40'/>";
    // An element without a size fills what its margin leaves, 80 by 90 in the first case; one with
    // a height is centred, (100 - 10) / 2 = 45. In the stack with spacing, the collapsed Border
    // takes neither height nor a gap: 2 padding + 10 + 4 spacing puts the red one at 16.
    const std::vector<std::pair<QString, QRect>> cases{
        {"<Border Background='Red' Margin='10,5'/>", {10, 5, 80, 90}},
        {"<Border Background='#FF000080' Width='20' Height='10' HorizontalAlignment='Right'/>", {80, 45, 20, 10}},
        {"<Grid>" + columns + "<Border Grid.Column='3' Background='Red'/></Grid>", {70, 0, 30, 100}},
        {"<Grid>" + columns + "<Border Grid.Column='1' Grid.ColumnSpan='2' Background='Red'/></Grid>",
         {20, 0, 50, 100}},
        {"<StackPanel Spacing='4' Padding='2'><Border Height='10'/><Border Height='30' Visibility='Collapsed'/>"
         "<Border Height='5' Background='Red'/></StackPanel>",
         {2, 16, 96, 5}},
        {"<StackPanel Orientation='Horizontal'><Border Width='10'/><Border Width='5' BorderBrush='Red' "
         "BorderThickness='0,0,0,2'/></StackPanel>",
         {10, 98, 5, 2}},
        {"<Border Margin='20,60,40,30' Background='Red' RenderTransformOrigin='0,1'><Border.RenderTransform>"
         "<CompositeTransform Rotation='-90'/></Border.RenderTransform></Border>",
         {10, 30, 10, 40}},
    };
    // The rotated Border lies at (20, 60) and is 40 by 10 before it turns. Its origin is the lower
    // left corner, (20, 70); a quarter turn anticlockwise about it makes the box reach up 40 and
    // left 10, hence {10, 30, 10, 40}.
    for (const auto& [content, ink] : cases)
        EXPECT_EQ(InkOf(content, {100, 100}), ink) << content.toStdString();
}

TEST(Markup, LongTextIsCutOrWrapped)
{
    const QString text = "Text='Wartung der Heizungsanlage im Keller des Rathauses'";
    // The margin leaves the left half of the image, so ink further right would be text running out
    // of its element.
    EXPECT_LE(InkOf("<TextBlock Margin='0,0,100,0' " + text + "/>", {200, 40}).right(), 100);

    // Without wrapping the text is one line at any width, which gives the line height that the
    // checks below count in.
    const int line = Markup("<TextBlock " + text + "/>").Measure({}, 100).height();
    EXPECT_GE(Markup("<TextBlock TextWrapping='Wrap' " + text + "/>").Measure({}, 100).height(), 3 * line);
    EXPECT_EQ(Markup("<TextBlock TextWrapping='Wrap' MaxLines='2' " + text + "/>").Measure({}, 100).height(), 2 * line);

    // A word too long for the width keeps its line, elided, instead of breaking inside.
    const QString word = "<TextBlock TextWrapping='Wrap' Text='Dienstreise'/>";
    const QSizeF whole = Markup(word).Measure({}, 1000);
    const QSizeF narrow = Markup(word).Measure({}, whole.width() * 0.7);
    EXPECT_EQ(narrow.height(), line);
    EXPECT_LE(narrow.width(), whole.width() * 0.7);
    // The image is three lines high, so a remainder of the word broken onto a second line would
    // show as ink below the first.
    EXPECT_LE(InkOf(word, {int(whole.width() * 0.7), 3 * line}).bottom(), line);
}

TEST(Markup, AFaultIsNamedWithItsPlace)
{
    // Lines and columns count from one, and the column is that of the element's name: after two
    // spaces and the bracket, Image stands in column 4. A wrong attribute is also reported at its
    // element. An unknown converter is a fault, whereas an unknown path only binds to nothing.
    const std::vector<std::pair<QString, std::string>> cases{
        {"<Grid>\n  <Image Source='http://x'/></Grid>", "Zeile 2, Spalte 4: Das Element „Image“"},
        {"<Grid>\n\n<TextBlock Colour='Red'/></Grid>", "Zeile 3, Spalte 2: Das Attribut „Colour“"},
        {"<TextBlock FontSize='groß'/>", "Der Wert „groß“"},
        {"<TextBlock Text='{Binding}'/>", "Der Wert „{Binding}“"},
        {"<TextBlock Text='{Binding A, Converter={StaticResource X}}'/>", "Der Konverter „X“"},
        {"<Grid>\n<Border></Grid>", "Zeile 2"},
        {"<Grid/><Grid/>", "nur ein äußeres Element"},
        {QString("<Grid>").repeated(500) + QString("</Grid>").repeated(500), "zu tief"},
    };
    // Construction alone must throw; nothing is bound or painted here.
    for (const auto& [content, message] : cases)
        EXPECT_THAT([&] { Markup{content}; }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    EXPECT_TRUE(Markup("").IsEmpty());
}

TEST(Converters, AnAmountIsReadBackAsHundredths)
{
    // Dots group the thousands and the comma separates the decimals. Digits without a comma count
    // as hundredths, so "12" reads as 0.12, and a comma without digits is no number. The converter
    // found by name gets an int here instead of a double and answers "0,00".
    EXPECT_EQ(converters::Double2String(1234.5), "1.234,50");
    EXPECT_EQ(converters::String2Double("1.234,50"), 1234.5);
    EXPECT_EQ(converters::String2Double("12"), 0.12);
    EXPECT_EQ(converters::String2Double(","), std::nullopt);
    EXPECT_EQ(converters::Find("double2String")(12), "0,00");
}

} // namespace
} // namespace korvane
