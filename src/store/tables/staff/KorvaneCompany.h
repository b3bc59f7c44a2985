#pragma once

#include "store/Record.h"

namespace korvane {

/// A tenant, with its planning parameters, mail settings and the titles of the ten order flags.
class KorvaneCompany final : public Table
{
    RECORD(KorvaneCompany);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, ShortName, Header("table_shortname"), Indexed, DefaultField);
    COLUMN(int, BackupFrequency);
    COLUMN(QString, Address1, Header("table_address1"));
    COLUMN(QString, Address2, Header("table_address2"));
    COLUMN(QString, Zip, Header("table_zip"));
    COLUMN(QString, City, Header("table_city"), DefaultField);
    COLUMN(QString, EmailTo4FinishedOrders, Header("table_country"));
    COLUMN(int, TimeAccountingUpdateDays);
    COLUMN(bool, LiveTimeAccounting);
    COLUMN(int, NearDistance);
    COLUMN(QString, Country);
    COLUMN(double, Lat, Header("table_lat"));
    COLUMN(double, Lng, Header("table_lng"));
    COLUMN(int, ShortDistance, Header("table_shortDistance"));
    COLUMN(int, MiddleDistance, Header("table_middleDistance"));
    COLUMN(int, LongDistance, Header("table_longDistance"));
    COLUMN(int, IsSubcontractor, Header("table_issubcontractor"));
    COLUMN(QString, ExchgVersion, Header("table_exchangeversion"));
    COLUMN(QString, ExchgURL, Header("table_serviceurl"));
    COLUMN(QString, ExchgUsername, Header("table_serviceusername"));
    COLUMN(QString, ExchgPassword, Header("table_servicepassword"), Secret);
    COLUMN(QString, ExchgDomain, Header("table_servicedomain"));
    COLUMN(QString, ExchgSender, Header("table_servicesender"));
    COLUMN(QString, ClientMainColor);
    COLUMN(bool, ClientTextColorBlack);
    COLUMN(QString, ExchgCC);
    COLUMN(QString, ExchgBCC);
    COLUMN(int, ExchgTimeout, Header("table_servicetimeout"));
    COLUMN(int, ExchgWaitTime, Header("table_servicewaitingtime"));
    COLUMN(QString, ExchgCalendarUsername);
    COLUMN(QString, ExchgCalendarPassword, Secret);
    COLUMN(QString, ExchgCalendarCategory);
    COLUMN(QString, BaseDirectory, Header("table_basedirectory"));
    COLUMN(QString, ReceiveDirectory, Header("table_receivedirectory"));
    COLUMN(QString, PdfDirectory, Header("table_pdfdirectory"));
    COLUMN(QString, DmsDirectory, Header("table_dmsdirectory"));
    COLUMN(QString, BackupDirectory, Header("table_backupdirectory"));
    COLUMN(bool, AutoBackup, Header("table_autobackup"));
    COLUMN(int, LegalHolidayCalendarId, Header("table_legalholidaycalendar"));
    COLUMN(double, AirSpeed, Header("table_airspeed"));
    COLUMN(double, DrivingMinutesLimitHomeRide, Header("table_DrivingMinutesLimitHomeRide"));
    COLUMN(bool, PropertyToChat);
    COLUMN(bool, CategoryToChat);
    COLUMN(bool, UseZipArea);
    COLUMN(bool, AdjustOrderEnd);
    COLUMN(int, DefaultTimeTypeId);
    COLUMN(QString, FinalOrderSubject, Length(200));
    COLUMN(QString, FinalOrderText, Length(2000));
    COLUMN(bool, EmailAtSend);
    COLUMN(QString, EmailSendSubject, Length(200));
    COLUMN(QString, EmailSendText, Length(2000));
    COLUMN(bool, EmailAtStorno);
    COLUMN(QString, EmailStornoSubject, Length(200));
    COLUMN(QString, EmailStornoText, Length(2000));
    COLUMN(QString, HomeForm);
    COLUMN(QString, SourceCompanyId);
    COLUMN(QString, SourceIdentifier);
    COLUMN(QString, SourceIdentifier2);
    COLUMN(QString, SourceIdentifier3);
    COLUMN(int, MinNoteLengthTA);
    COLUMN(bool, UseSmtpMail);
    COLUMN(QString, SmtpServer);
    COLUMN(QString, SmtpUser);
    COLUMN(QString, SmtpPassword, Secret);
    COLUMN(QString, SmtpSender);
    COLUMN(QString, SmtpCC);
    COLUMN(QString, SmtpBCC);
    COLUMN(int, SmtpPort);
    COLUMN(bool, SmtpSslEnabled);
    COLUMN(QString, EmailIntern);
    COLUMN(int, RatingFaktorDriveTimeToHome);
    COLUMN(int, RatingFaktorMinutesToFinishOfDay);
    COLUMN(int, RatingFaktorOrderEndsInSameWeek);
    COLUMN(int, RatingFaktorDrivingTime2TotalTime);
    COLUMN(int, RatingFaktorLatestDate);
    COLUMN(QString, OrderProp1, Header("orderprop1"));
    COLUMN(QString, OrderProp2, Header("orderprop2"));
    COLUMN(QString, OrderProp3, Header("orderprop3"));
    COLUMN(QString, OrderProp4, Header("orderprop4"));
    COLUMN(QString, OrderProp5, Header("orderprop5"));
    COLUMN(QString, OrderProp6, Header("orderprop6"));
    COLUMN(QString, OrderProp7, Header("orderprop7"));
    COLUMN(QString, OrderProp8, Header("orderprop8"));
    COLUMN(QString, OrderProp9, Header("orderprop9"));
    COLUMN(QString, OrderProp10, Header("orderprop10"));

    PICKER_COLUMNS("Name", "City", "Country");
};

} // namespace korvane
