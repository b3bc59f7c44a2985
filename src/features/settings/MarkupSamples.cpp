/*
 * Supplies two fixed markup texts, which the settings page passes to the binder as the content of
 * its sample buttons. One is a grid with captions beside bound values, the other a stack with the
 * customer's name above postcode and town.
 */
#include "features/settings/MarkupSamples.h"

namespace korvane {

QString AdditionalPropertiesSample()
{
    // The lines end in CR LF, as SettingsBinder::MarkupText also stores typed text. Adjacent
    // literals join without a separator, so the blank at the end of a split line belongs to the
    // markup.
    return "<Grid>\r\n"
           "   <Grid.RowDefinitions >\r\n"
           "      <RowDefinition Height = 'Auto' />\r\n"
           "      <RowDefinition Height = 'Auto' />\r\n"
           "   </Grid.RowDefinitions>\r\n"
           "   <Grid.ColumnDefinitions >\r\n"
           "      <ColumnDefinition Width = '120' />\r\n"
           "      <ColumnDefinition Width = '1*' />\r\n"
           "   </Grid.ColumnDefinitions>\r\n"
           "   <TextBlock Grid.Row = '0' Grid.Column = '0' Margin='12,5' Foreground='SteelBlue' FontSize='12' "
           "FontFamily='Courier New' Text = 'Vertragsnummer' />\r\n"
           "   <TextBlock Grid.Row = '0' Grid.Column = '1' Foreground='DarkGray' FontSize='12' Text = '{Binding "
           "Path=KorvaneOrders.ContractNumber}' />\r\n"
           "   <TextBlock Grid.Row = '1' Grid.Column = '0' Margin='12,5' Foreground='SteelBlue' FontSize='12' "
           "FontFamily='Courier New' Text = 'Mitarbeiter Id' />\r\n"
           "   <TextBlock Grid.Row = '1' Grid.Column = '1' Foreground='DarkGray' FontSize='12' Text = '{Binding "
           "Path=KorvaneOrderItem.EmployeeId}' />\r\n"
           "</Grid >\r\n";
}

QString OrderItemSample()
{
    // The middle Run holds one blank, which separates the postcode from the town.
    return " <StackPanel>\r\n"
           "     <TextBlock Text = '{Binding CustomerName}' FontFamily = 'Segoe UI Semibold'  FontSize = '10' />\r\n"
           "     <TextBlock FontFamily = 'Segoe UI Semibold'  FontSize = '10' >\r\n"
           "         <Run  Text = '{Binding CustomerZip}' />\r\n"
           "         <Run  Text = ' ' />\r\n"
           "         <Run  Text = '{ Binding CustomerCity}' />\r\n"
           "      </TextBlock >\r\n"
           " </StackPanel >\r\n";
}

} // namespace korvane
