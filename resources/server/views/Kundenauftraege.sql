-- The orders of a customer, for a related list or a dashboard list.
SELECT o.Id, o.CompanyId, o.CustomerId, o.OrderNumber AS Auftragsnummer, o.CustomerName AS Kunde,
       o.ShortDescription AS Beschreibung, s.Name AS Status, o.LatestDate AS Spätestens, o.TimeNeeded AS Minuten
FROM KorvaneOrders AS o
LEFT JOIN KorvaneOrderState AS s ON s.Id = o.OrderState
