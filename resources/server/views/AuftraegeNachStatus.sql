-- Orders and their hours by state, for a chart.
SELECT o.CompanyId, s.Name AS Status, count(*) AS Anzahl, round(total(o.TimeNeeded) / 60, 1) AS Stunden
FROM KorvaneOrders AS o
JOIN KorvaneOrderState AS s ON s.Id = o.OrderState
GROUP BY o.CompanyId, s.Id
ORDER BY s.Id
