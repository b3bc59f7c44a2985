-- Orders and their hours by order type, for a chart.
SELECT o.CompanyId, coalesce(t.Name, 'ohne Typ') AS Auftragstyp, count(*) AS Anzahl,
       round(total(o.TimeNeeded) / 60, 1) AS Stunden
FROM KorvaneOrders AS o
LEFT JOIN KorvaneOrderType AS t ON t.Id = o.OrderTypeId
GROUP BY o.CompanyId, t.Id
ORDER BY Anzahl DESC
