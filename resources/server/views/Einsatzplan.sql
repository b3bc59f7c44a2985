-- Planned visits, for an export to each employee.
SELECT o.CompanyId, i.EmployeeId, i.OrderId, i.StartDateTime AS Beginn, i.EndDateTime AS Ende,
       o.OrderNumber AS Auftragsnummer, o.CustomerName AS Kunde, o.CustomerAddress1 AS Straße, o.CustomerZip AS PLZ,
       o.CustomerCity AS Ort
FROM KorvaneOrderItem AS i
JOIN KorvaneOrders AS o ON o.Id = i.OrderId
ORDER BY i.StartDateTime
